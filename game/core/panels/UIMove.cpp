/*
 * Slides between two stored positions, with isShowing holding the direction for Toggle to reverse.
 * Each play kills the last tween, so two slides never compete for the same rect.
 */
#include "game/core/panels/UIMove.h"

#include "engine/ui/UiTweens.h"
#include "game/core/Log.h"

void UIMove::Awake() {
    m_curTrf = GetComponent<engine::RectTransform>();
}

void UIMove::OnDisable() {
    m_tweener.Kill();
}

void UIMove::Show() {
    // On an inactive element nothing plays, and isShowing is left alone here.
    if (!IsShown()) return;
    MoveBetween(_hidePos, _showPos);
    isShowing = true;
}

void UIMove::Hide() {
    if (!IsShown()) return;
    MoveBetween(_showPos, _hidePos);
    isShowing = false;
}

void UIMove::Toggle() {
    if (isShowing) {
        isShowing = !isShowing;
        Hide();
    } else {
        isShowing = !isShowing;
        Show();
    }
}

void UIMove::MoveBetween(engine::Vector3 from, engine::Vector3 to) {
    auto* rect = m_curTrf.get();
    if (!rect) {
        Log::Error("UIMove on ", gameObject()->name(), " has no RectTransform");
        return;
    }
    m_tweener.Kill();
    // Jumps to the start of the slide, even if an earlier one was stopped half way.
    rect->SetAnchoredPosition3D(from);
    m_tweener = engine::Tween::AnchorPos3D(rect, to, m_duration).SetEase(_ease).ChangeValues(from, to);
}
