/*
 * Restarts a colour tween on the element's image at each show, and kills it when the element is
 * disabled.
 */
#include "game/core/panels/UIFade.h"

#include "engine/ui/UiTweens.h"
#include "game/core/Log.h"

void UIFade::Awake() {
    m_curImg = GetComponent<engine::Image>();
}

void UIFade::OnDisable() {
    m_tweener.Kill();
}

void UIFade::Show() {
    if (!IsShown()) return;
    auto* image = m_curImg.get();
    if (!image) {
        Log::Error("UIFade on ", gameObject()->name(), " has no Image");
        return;
    }
    m_tweener.Kill();
    // Set at once, so the old colour is not seen before the tween's first update.
    image->color = _hideValue;
    m_tweener = engine::Tween::ColorTo(image, _showValue, m_duration)
                    .SetEase(_ease)
                    .ChangeValues(_hideValue, _showValue);
}
