/*
 * Turns pointer events and the interactable flag into one visual state and paints it on a graphic.
 * The pointer handlers only record a flag and then call RefreshVisual, which asks currentState for
 * the state and writes a tint or an override sprite, depending on the transition mode. The state
 * is worked out at each call and not stored, so a change in a canvas group shows at the next
 * refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    RefreshVisual();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Resolve(*gameObject()).interactable; }

// The order of the tests is the priority: a pressed control under the pointer shows as pressed,
// and one that is not interactable shows as disabled whatever the pointer does.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::RefreshVisual() {
    Graphic* g = target();
    if (!g) return;
    const State s = isActiveAndEnabled() ? currentState() : State::Normal;
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        if (s == State::Highlighted) c = colors.highlightedColor;
        else if (s == State::Pressed) c = colors.pressedColor;
        else if (s == State::Disabled) c = colors.disabledColor;
        g->tint = c * colors.colorMultiplier;
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            const std::string* sprite = nullptr;
            if (s == State::Highlighted) sprite = &spriteState.highlightedSprite;
            else if (s == State::Pressed) sprite = &spriteState.pressedSprite;
            else if (s == State::Disabled) sprite = &spriteState.disabledSprite;
            // The normal state has no sprite of its own, so it writes an empty name over the
            // override left by an earlier state.
            image->overrideSprite = sprite ? *sprite : std::string();
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    RefreshVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshVisual();
}

void Selectable::OnEnable() { RefreshVisual(); }

void Selectable::OnDisable() {
    // Cleared before the refresh, so that an old press or hover does not come back when the
    // component is enabled again.
    pressed_ = hovered_ = false;
    RefreshVisual();
}

}  // namespace engine
