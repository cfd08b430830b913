/*
 * Declares a panel element that pops in and out by scale, driven through the Show and Hide that
 * UIElementAnim::PlayAll calls.
 */
#pragma once

#include "engine/math/Easing.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/UIElementAnim.h"

// Grows the element from its hidden to its shown scale and back.
class UIScale : public UIElementAnim {
public:
    // Both of these are local scales, not positions.
    engine::Vector3 _hidePos{0, 0, 0};
    engine::Vector3 _showPos{1, 1, 1};
    // OutBack overshoots before settling, so on showing the element briefly grows past _showPos.
    engine::Ease _ease = engine::Ease::OutBack;
    engine::Ref<engine::RectTransform> m_curTrf;

    engine::Vector3 _HidePos() const { return _hidePos; }
    engine::Vector3 _ShowPos() const { return _showPos; }

    void Awake() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;

private:
    void ScaleBetween(engine::Vector3 from, engine::Vector3 to);
};
