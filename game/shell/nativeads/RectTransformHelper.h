#pragma once

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

// Moves its own rectangle to a preset anchored position when asked (bound in a scene).
class RectTransformHelper : public engine::Behaviour {
public:
    engine::Vector2 _position1;

    void Awake() override;
    void ChangePosition();

private:
    engine::Ref<engine::RectTransform> _rect;
};
