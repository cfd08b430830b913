/*
 * Answers text size queries by measuring at a whole pixel size and scaling the result back to the
 * fractional size asked for.
 */
#include "engine/render/TtfTextMeasurer.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Fonts come in whole pixel sizes; in-between sizes scale the nearest one.
int WholeSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

}  // namespace

float TtfTextMeasurer::Width(std::string_view text, float fontSize, const std::string& font) const {
    const int px = WholeSize(fontSize);
    // A fontSize of 14.4 is measured at 14 pixels and the width multiplied by 14.4 / 14.
    return text_.Measure(std::string(text), px, font == "Bold").x * fontSize / static_cast<float>(px);
}

float TtfTextMeasurer::LineHeight(float fontSize, const std::string& font) const {
    const int px = WholeSize(fontSize);
    return static_cast<float>(text_.Lay("", px, font == "Bold").lineHeight) * fontSize / static_cast<float>(px);
}

void TtfTextMeasurer::Install() {
    // Without the font, Text keeps whatever measurer it already has.
    if (!TextRasterizer::Shared().available()) return;
    Text::SetMeasurer(std::make_shared<TtfTextMeasurer>(TextRasterizer::Shared()));
}

}  // namespace engine
