#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

class TextRasterizer;

// Measures UI text with the fonts the renderer draws it with, so layout and picture agree.
// The font name "Bold" selects DejaVu Sans Bold; any other name, the regular face.
class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(TextRasterizer& text) : text_(text) {}
    float Width(std::string_view text, float fontSize, const std::string& font) const override;
    float LineHeight(float fontSize, const std::string& font) const override;

    // Makes every Text measure through the shared rasterizer (falls back to estimates without the font).
    static void Install();

private:
    TextRasterizer& text_;
};

}  // namespace engine
