#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector2 KeyboardDirection() {
    Vector2 d{0, 0};
    if (Input::GetKey(Key::D) || Input::GetKey(Key::Right)) d.x += 1;
    if (Input::GetKey(Key::A) || Input::GetKey(Key::Left)) d.x -= 1;
    if (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) d.y += 1;
    if (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) d.y -= 1;
    const float len = glm::length(d);
    // Keeps diagonals no faster than straight moves: (1, 1) becomes about (0.71, 0.71).
    return len > 1 ? d / len : d;
}

}  // namespace

RectTransform* Joystick::base() const {
    if (RectTransform* b = background.get()) return b;
    return GetComponent<RectTransform>();
}

Vector2 Joystick::Direction() const {
    if (!isActiveAndEnabled()) return {0, 0};
    if (held()) return input_;
    return keyboardFallback ? KeyboardDirection() : Vector2{0, 0};
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (held()) return;  // another finger already has the stick
    RectTransform* b = base();
    if (!b) return;
    pointerId_ = e.pointerId;
    // The rest position is saved before the move, so that Release can put the background back.
    if (floating && b != GetComponent<RectTransform>()) {
        restPosition_ = b->anchoredPosition();
        b->SetScreenPosition(e.position);
    }
    Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointerId_) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointerId_) Release();
}

void Joystick::OnDisable() {
    // Without this, a stick hidden during a press would still belong to that finger when shown
    // again.
    if (held()) Release();
}

void Joystick::Follow(Vector2 screenPoint) {
    const RectTransform* b = base();
    if (!b) return;
    const Rect screen = b->screenRect();
    const float radius = screen.width * 0.5f * handleRange;
    if (radius <= 0) return;
    Vector2 v = (screenPoint - screen.center()) / radius;
    const float len = glm::length(v);
    if (len > 1) v /= len;
    // The dead zone silences the input, but the handle still follows the finger. Input is measured
    // in screen pixels, while the handle moves in the background's own units.
    input_ = len < deadZone ? Vector2{0, 0} : v;
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(v * b->rect().width * 0.5f * handleRange);
}

void Joystick::Release() {
    pointerId_ = -1;
    input_ = {0, 0};
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition({0, 0});
    RectTransform* b = base();
    if (floating && b && b != GetComponent<RectTransform>()) b->SetAnchoredPosition(restPosition_);
}

}  // namespace engine
