#pragma once

#include <string>
#include <string_view>

namespace engine {

// Measures text for layout. The renderer plugs in one backed by its fonts; headless runs estimate.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text (no tabs or line breaks) at fontSize.
    virtual float Width(std::string_view text, float fontSize, const std::string& font) const = 0;
    // Distance from one line's top to the next one's.
    virtual float LineHeight(float fontSize, const std::string& font) const = 0;
};

// Half an em per character (a whole em for wide scripts and emoji); lines 1.2 em apart.
class EstimateTextMeasurer : public TextMeasurer {
public:
    float Width(std::string_view text, float fontSize, const std::string& font) const override;
    float LineHeight(float fontSize, const std::string& font) const override;
};

}  // namespace engine
