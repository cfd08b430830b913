#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game4 {

// An upright power bar: a fill, a line at the value and two arrows, placed along a span of anchored
// y (x the bottom, y the top).
class UIPowerBar : public engine::Component {
public:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::RectTransform> _line;
    engine::Ref<engine::RectTransform> _botArrow;
    engine::Ref<engine::RectTransform> _topArrow;
    engine::Vector2 _posRangle{0.f, 0.f};

    void UpdateValue(float fill);
    void UpdateValue(float fill, float start, float end);

private:
    void PlaceAt(engine::RectTransform* element, float value) const;
};

}  // namespace Game4
