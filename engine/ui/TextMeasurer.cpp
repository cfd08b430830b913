/*
 * Estimates text size without a font: code points from U+2E80 up count as one em and others as
 * half, so "ab" at size 20 is 20 wide.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/ui/Utf8.h"

namespace engine {

float EstimateTextMeasurer::Width(std::string_view text, float fontSize, const std::string&) const {
    float ems = 0;
    for (char32_t cp : DecodeUtf8(text)) ems += cp >= 0x2E80 ? 1.f : 0.5f;
    return ems * fontSize;
}

float EstimateTextMeasurer::LineHeight(float fontSize, const std::string&) const { return 1.2f * fontSize; }

}  // namespace engine
