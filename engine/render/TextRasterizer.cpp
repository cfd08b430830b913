/*
 * Lays out text and draws it into an RGBA image with SDL_ttf. Font opens and caches fonts, Lay
 * splits text into lines with their widths, Measure reports the size, and Render draws from the
 * same layout. Render repeats the tab rule of LineWidth, and the two must stay in step or aligned
 * lines shift. Once the library or the regular font has failed to load, Measure works from
 * estimates and Render returns an empty image.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Empty text gives one empty line, and a trailing newline adds another. Dropping '\r' makes
// Windows line ends work.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// Gives one part more than there are tabs, empty ones included, because callers move to a tab stop
// before every part after the first.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

TextRasterizer::TextRasterizer() = default;

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
TextRasterizer::~TextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

TextRasterizer& TextRasterizer::Shared() {
    static TextRasterizer instance;
    return instance;
}

// Not a plain query: the first call may start SDL_ttf and open a font.
bool TextRasterizer::available() { return Font(16, false) != nullptr; }

// The cache owns the returned font, so callers must not close it.
TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
    // A failure is final for this object, which keeps the error from being logged at every draw.
    if (failed_) return nullptr;
    // Clamping before the lookup lets sizes 512 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = fonts_.find({pixelSize, bold});
    if (it != fonts_.end()) return it->second;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            Log::Error("Text: SDL_ttf does not start (", TTF_GetError(), "); text is not drawn");
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* font = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
    // Regular stands in for a missing bold face and is cached under the bold key, so the bold file
    // is not tried again at this size.
    if (!font && bold) font = TTF_OpenFont(kRegular, pixelSize);
    if (!font) {
        Log::Error("Text: cannot open ", kRegular, " (", TTF_GetError(), "); text is not drawn");
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[{pixelSize, bold}] = font;
    return font;
}

int TextRasterizer::LineWidth(TTF_Font* font, const std::string& line) {
    int space = 0;
    TTF_SizeUTF8(font, " ", &space, nullptr);
    // At least 1, since tab is used as a divisor.
    const int tab = std::max(1, space * 4);
    int x = 0;
    const auto parts = SplitTabs(line);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Moves to the next stop strictly past x: with tab 16, both 16 and 20 go to 32.
        if (i > 0) x = (x / tab + 1) * tab;
        int w = 0;
        if (!parts[i].empty()) TTF_SizeUTF8(font, parts[i].c_str(), &w, nullptr);
        x += w;
    }
    return x;
}

TextRasterizer::Layout TextRasterizer::Lay(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    Layout out;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) {
        // A rough stand-in so that layouts still have a size.
        out.lines = SplitLines(text);
        // For size 24 the line height is 24 + 4 = 28, and a line of 10 bytes is 10 * 24 * 55 / 100
        // = 132 wide. Bytes are counted, not characters, and wrapWidth is not applied.
        out.lineHeight = pixelSize + pixelSize / 6;
        for (const auto& l : out.lines) out.widths.push_back(static_cast<int>(l.size()) * pixelSize * 55 / 100);
    } else {
        out.lineHeight = TTF_FontLineSkip(font);
        for (const std::string& para : SplitLines(text)) {
            // A wrapWidth of 0 or less turns wrapping off. Paragraphs that fit are kept whole.
            if (wrapWidth <= 0 || LineWidth(font, para) <= wrapWidth) {
                out.lines.push_back(para);
                continue;
            }
            // Greedy word wrap; a single word wider than the box gets a line of its own.
            std::string line;
            std::size_t pos = 0;
            // For "ab cd", pos goes 0, 3, 6 and the loop ends past size 5. The <= lets a trailing
            // space yield a last empty word.
            while (pos <= para.size()) {
                std::size_t next = para.find(' ', pos);
                if (next == std::string::npos) next = para.size();
                const std::string word = para.substr(pos, next - pos);
                const std::string trial = line.empty() ? word : line + " " + word;
                // Testing for an empty line first stops an overlong word from pushing out a blank
                // line before it.
                if (!line.empty() && LineWidth(font, trial) > wrapWidth) {
                    out.lines.push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                pos = next + 1;
            }
            // The last line is still pending when the loop ends.
            out.lines.push_back(line);
        }
        // widths runs parallel to lines, and Render indexes both with the same number.
        for (const auto& l : out.lines) out.widths.push_back(LineWidth(font, l));
    }
    for (int w : out.widths) out.width = std::max(out.width, w);
    out.height = out.lineHeight * static_cast<int>(out.lines.size());
    return out;
}

// Gives the width of the longest line. Render's image can be wider, since it spans the wrap width.
Vector2 TextRasterizer::Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    const Layout l = Lay(text, pixelSize, bold, wrapWidth);
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

TextRasterizer::Image TextRasterizer::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                             TextAlign align) {
    Image img;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return img;
    const Layout layout = Lay(text, pixelSize, bold, wrapWidth);
    // With wrapping on, the image spans the box, so centred and right-aligned text lines up with
    // the box and not with the longest line. Both sides are at least 1 pixel.
    img.width = std::max(1, std::max(layout.width, wrapWidth > 0 ? std::min(wrapWidth, 4096) : 0));
    img.height = std::max(1, layout.height);
    img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
    // Clear pixels are white too, so filtering or tinting does not darken glyph edges.
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;

    int space = 0;
    TTF_SizeUTF8(font, " ", &space, nullptr);
    const int tab = std::max(1, space * 4);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const int lineW = layout.widths[li];
        // Centred, a 120 pixel line in a 200 pixel image starts at 40.
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (img.width - lineW) / 2 : img.width - lineW;
        const int top = static_cast<int>(li) * layout.lineHeight;  // from the image's top
        const auto parts = SplitTabs(layout.lines[li]);
        int pen = 0;
        for (std::size_t pi = 0; pi < parts.size(); ++pi) {
            if (pi > 0) pen = (pen / tab + 1) * tab;
            if (parts[pi].empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, parts[pi].c_str(), white);
            if (!s) continue;
            // Fixes the pixel layout with alpha in the top byte, which the shift by 24 below
            // relies on.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!argb) continue;
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const int dy = top + y;
                if (dy < 0 || dy >= img.height) continue;
                // Rows are stepped by pitch in bytes, as a row may be padded beyond its pixels.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
                // The output is stored bottom row first: in an image 30 high, the top line goes to
                // row 29.
                const int outRow = img.height - 1 - dy;
                for (int px = 0; px < argb->w; ++px) {
                    const int dx = x + pen + px;
                    if (dx < 0 || dx >= img.width) continue;
                    const std::uint8_t a = static_cast<std::uint8_t>(row[px] >> 24);
                    std::uint8_t& dst = img.rgba[(static_cast<std::size_t>(outRow) * static_cast<std::size_t>(img.width) +
                                                  static_cast<std::size_t>(dx)) * 4 + 3];
                    // Taking the larger alpha keeps overlapping lines or parts from wiping each
                    // other out.
                    dst = std::max(dst, a);
                }
            }
            SDL_UnlockSurface(argb);
            pen += argb->w;
            SDL_FreeSurface(argb);
        }
    }
    return img;
}

}  // namespace engine
