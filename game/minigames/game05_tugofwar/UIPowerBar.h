#pragma once

#include <optional>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game5 {

// The older power bar: a fill, a line at the value and two arrows for the band, placed along a span
// of anchored x (x the left end, y the right end).
class UIPowerBar : public engine::Component {
public:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::RectTransform> _line;
    engine::Ref<engine::RectTransform> _leftArrow;
    engine::Ref<engine::RectTransform> _rightArrow;
    engine::Vector2 _posRangle{0.f, 0.f};

    static constexpr float kArrowTime = 0.15f;

    void UpdateValue(float value, std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt);

private:
    float AnchoredX(float value) const;
};

}  // namespace Game5
