#pragma once

#include "engine/math/Easing.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/UIElementAnim.h"

// Slides the element's anchored position from its hidden to its shown place and back.
class UIMove : public UIElementAnim {
public:
    engine::Vector3 _hidePos{0, 0, 0};
    engine::Vector3 _showPos{0, 0, 0};
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::RectTransform> m_curTrf;
    bool isShowing = false;

    engine::Vector3 _HidePos() const { return _hidePos; }
    engine::Vector3 _ShowPos() const { return _showPos; }

    void Awake() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;
    // Bound in the scene: hides when showing, shows otherwise.
    void Toggle();

private:
    void MoveBetween(engine::Vector3 from, engine::Vector3 to);
};
