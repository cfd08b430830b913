#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

// Lays out and draws UTF-8 text with the system's DejaVu Sans through SDL2_ttf. Works without a GL
// context, so the UI can measure text in headless runs. Lines break at '\n' and, given a width, between
// words; '\t' advances to the next stop of four spaces.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The process-wide instance.
    static TextRasterizer& Shared();

    // False when the font cannot be loaded (logged once); measures are then estimates and nothing is drawn.
    bool available();

    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineHeight = 0;
        int width = 0;
        int height = 0;
    };
    Layout Lay(const std::string& text, int pixelSize, bool bold = false, int wrapWidth = 0);
    // Width of the widest line and the height of all lines, in pixels.
    Vector2 Measure(const std::string& text, int pixelSize, bool bold = false, int wrapWidth = 0);

    // White text whose alpha is the glyph coverage, rows from the bottom up.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    Image Render(const std::string& text, int pixelSize, bool bold = false, int wrapWidth = 0,
                 TextAlign align = TextAlign::Left);

private:
    TTF_Font* Font(int pixelSize, bool bold);
    int LineWidth(TTF_Font* font, const std::string& line);

    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool initialised_ = false;
    bool failed_ = false;
};

}  // namespace engine
