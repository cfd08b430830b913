/*
 * Tweens the transform's scale between two stored values, doing nothing while the element is
 * inactive.
 */
#include "game/core/panels/UIScale.h"

void UIScale::Awake() {
    m_curTrf = GetComponent<engine::RectTransform>();
}

void UIScale::OnDisable() {
    m_tweener.Kill();
}

void UIScale::Show() {
    if (IsShown()) ScaleBetween(_hidePos, _showPos);
}

void UIScale::Hide() {
    if (IsShown()) ScaleBetween(_showPos, _hidePos);
}

void UIScale::ScaleBetween(engine::Vector3 from, engine::Vector3 to) {
    m_tweener.Kill();
    // Starts from the full end value, so reversing half way jumps instead of continuing.
    transform()->SetLocalScale(from);
    m_tweener = engine::Tween::Scale(transform(), to, m_duration).SetEase(_ease).ChangeValues(from, to);
}
