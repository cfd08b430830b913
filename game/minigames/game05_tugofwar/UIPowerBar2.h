#pragma once

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Game5 {

// The power bar: a slider from 0 to 1 and two arrows placed on it that mark the target band.
class UIPowerBar2 : public engine::Component {
public:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RectTransform> _leftArrow;
    engine::Ref<engine::RectTransform> _rightArrow;

    static constexpr float kEaseTime = 0.1f;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Empties the bar and reads the band off the arrows.
    void SetValue();
    // Where an arrow sits along the bar, 0 at the left end and 1 at the right; 0 for a bar of no width.
    float CalculateArrowValue(const engine::RectTransform* arrow) const;
    // The slider eases to fill.
    void UpdateValue(float fill);

private:
    float _minValue = 0.f;
    float _maxValue = 0.f;
};

}  // namespace Game5
