/*
 * Breaks UTF-8 text into lines, chooses a font size and places the pieces in the box. BreakLines
 * serves both Layout and the preferred sizes, measuring through one measurer shared by all texts.
 * Layout compares a key of its inputs with the cached one and, when they differ, finds the size,
 * breaks the text at that size and aligns each line. The preferred sizes are worked out afresh at
 * each call, from fontSize even when auto sizing is on.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

std::shared_ptr<const TextMeasurer>& MeasurerSlot() {
    static std::shared_ptr<const TextMeasurer> slot = std::make_shared<EstimateTextMeasurer>();
    return slot;
}

struct Piece {
    std::string text;
    float x = 0;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    // Ends at the last character that is not a space, so trailing spaces do not shift centred or
    // right-aligned lines.
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
};

void TrimTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Walks the text once. cur is the piece being gathered, curX is where it starts and x is where the
// next character goes. Wrapping happens only before a word, so a word wider than maxWidth is not
// split and sticks out.
Lines BreakLines(const std::string& text, float size, float maxWidth, float tabSize, const TextMeasurer& m,
                 const std::string& font) {
    Lines out;
    if (text.empty()) return out;
    const float space = m.Width(" ", size, font);
    // At least 1, because x is divided by it at each tab and a tabSize of zero would make it zero.
    const float tab = std::max(space * std::max(tabSize, 0.f), 1.f);

    Line line;
    std::string cur;
    float curX = 0;
    float x = 0;
    auto flush = [&] {
        if (cur.empty()) return;
        const float w = m.Width(cur, size, font);
        line.pieces.push_back({cur, curX, w});
        std::string trimmed = cur;
        TrimTrailingSpaces(trimmed);
        if (!trimmed.empty()) line.width = std::max(line.width, curX + m.Width(trimmed, size, font));
        cur.clear();
    };
    auto endLine = [&] {
        // Spaces at the end of a line are dropped, while those before a tab stay in their piece,
        // since the tab calls flush directly.
        TrimTrailingSpaces(cur);
        flush();
        out.lines.push_back(std::move(line));
        line = {};
        x = curX = 0;
    };

    std::size_t i = 0;
    bool lineStartAfterWrap = false;
    // Runs one step past the last character, so that the end of the text closes the last line:
    // "a\n" gives two lines, the second empty.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == '\n') {
            endLine();
            lineStartAfterWrap = false;
            ++i;
            continue;
        }
        const char c = text[i];
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\t') {
            flush();
            // Goes to the next stop beyond x: with stops 40 apart, 25 moves to 40 and 40 moves to
            // 80. The small addend makes an x that rounding left just short of a stop count as on
            // it.
            x = (std::floor(x / tab + 1e-4f) + 1) * tab;
            curX = x;
            lineStartAfterWrap = false;
            ++i;
            continue;
        }
        if (c == ' ') {
            if (!(lineStartAfterWrap && cur.empty() && line.pieces.empty())) {
                if (cur.empty()) curX = x;
                cur += ' ';
                x += space;
            }
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != '\r') ++j;
        const std::string word = text.substr(i, j - i);
        const float w = m.Width(word, size, font);
        // Without the test on x, a first word that is too wide would leave an empty line above it.
        // The 0.01 absorbs rounding errors.
        if (x > 0 && x + w > maxWidth + 0.01f) {
            endLine();
            lineStartAfterWrap = true;
        }
        if (cur.empty()) curX = x;
        cur += word;
        x += w;
        lineStartAfterWrap = false;
        i = j;
    }
    return out;
}

}  // namespace

void Text::SetMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    MeasurerSlot() = measurer ? std::move(measurer) : std::make_shared<EstimateTextMeasurer>();
    ++measurerVersion_;
}

// The reference is good only until the next SetMeasurer, which may free the measurer.
const TextMeasurer& Text::measurer() { return *MeasurerSlot(); }

int Text::length() const { return Utf16Length(text); }

Rect Text::Area() const {
    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect{};
    // y points up, so the bottom margin raises yMin and the top margin lowers yMax. Margins larger
    // than the box give a size of zero, not a negative one: 60 on both sides of a box 100 wide
    // leaves width 0.
    return Rect::MinMax(box.xMin() + margin.x, box.yMin() + margin.w, std::max(box.xMin() + margin.x, box.xMax() - margin.z),
                        std::max(box.yMin() + margin.w, box.yMax() - margin.y));
}

// Whatever Layout reads must be part of the key, or a change to it would go on returning the old
// layout.
Text::Key Text::MakeKey() const {
    return {text,     font,           fontSize, fontSizeMin, fontSizeMax, tabSize, enableAutoSizing,
            enableWordWrapping, alignment, Area(), measurerVersion_};
}

// Returns a reference to the cache, which the next call overwrites if an input has changed.
const TextLayout& Text::Layout() const {
    Key key = MakeKey();
    if (cached_ && key == cacheKey_) return cache_;

    const TextMeasurer& m = measurer();
    const Rect area = key.area;
    const float maxWidth = enableWordWrapping ? area.width : std::numeric_limits<float>::infinity();
    auto widest = [](const Lines& l) {
        float w = 0;
        for (const Line& line : l.lines) w = std::max(w, line.width);
        return w;
    };
    auto fits = [&](float size) {
        const Lines l = BreakLines(text, size, maxWidth, tabSize, m, font);
        return widest(l) <= area.width + 0.01f &&
               static_cast<float>(l.lines.size()) * m.LineHeight(size, font) <= area.height + 0.01f;
    };

    float size = fontSize;
    if (enableAutoSizing) {
        // Whole sizes within the limits: 18.5 to 30.7 searches 19 to 30. If none fits, the
        // smallest is used and the text overflows.
        int lo = static_cast<int>(std::ceil(std::max(fontSizeMin, 1.f)));
        int hi = static_cast<int>(std::floor(std::max(fontSizeMax, static_cast<float>(lo))));
        size = static_cast<float>(lo);
        // A binary search, which relies on text that fits at one size also fitting at smaller
        // ones. From 18 to 72 it tries 45, then 59 if that fits or 31 if not.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(static_cast<float>(mid))) {
                size = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }

    const Lines broken = BreakLines(text, size, maxWidth, tabSize, m, font);
    TextLayout out;
    out.fontSize = size;
    out.lineHeight = m.LineHeight(size, font);
    out.lineCount = static_cast<int>(broken.lines.size());
    const float total = out.lineHeight * static_cast<float>(broken.lines.size());
    const Vector2 align = AlignmentFromTopLeft(alignment);
    // Free space is shared out by the alignment: 40 of text in a height of 100, set to the middle,
    // starts 30 below the top. With too much text the free space is negative, and middle-aligned
    // lines stick out equally above and below.
    const float top = area.yMax() - (area.height - total) * align.y;
    for (std::size_t i = 0; i < broken.lines.size(); ++i) {
        const Line& line = broken.lines[i];
        const float left = area.xMin() + (area.width - line.width) * align.x;
        const float y = top - static_cast<float>(i) * out.lineHeight;
        for (const Piece& p : line.pieces)
            out.runs.push_back({p.text, {left + p.x, y}, p.width, static_cast<int>(i)});
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = total;
    out.overflows = widest(broken) > area.width + 0.01f || total > area.height + 0.01f;

    cache_ = std::move(out);
    cacheKey_ = std::move(key);
    cached_ = true;
    return cache_;
}

float Text::preferredWidth() const {
    const Lines l = BreakLines(text, fontSize, std::numeric_limits<float>::infinity(), tabSize, measurer(), font);
    float w = 0;
    for (const Line& line : l.lines) w = std::max(w, line.width);
    return w + margin.x + margin.z;
}

float Text::preferredHeight() const {
    // Wrapping uses the box's present width, so that width must be settled before this height
    // means anything.
    const float maxWidth = enableWordWrapping ? Area().width : std::numeric_limits<float>::infinity();
    const Lines l = BreakLines(text, fontSize, maxWidth, tabSize, measurer(), font);
    return static_cast<float>(l.lines.size()) * measurer().LineHeight(fontSize, font) + margin.y + margin.w;
}

}  // namespace engine
