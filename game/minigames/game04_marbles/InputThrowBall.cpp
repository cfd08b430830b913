/*
 * Turns a swipe into a throw vector. SetupBallRegion lays the region over the ball, the enter and
 * exit events keep track of whether the pointer is over it, and a release outside raises
 * onThrowEvent with the offset from the region.
 */
#include "game/minigames/game04_marbles/InputThrowBall.h"

#include "engine/ui/Canvas.h"
#include "game/core/Log.h"

namespace Game4 {

float InputThrowBall::ScaleFactor() const {
    const engine::RectTransform* region = ballRegion.get();
    const engine::Canvas* canvas = region ? region->canvas() : nullptr;
    const float factor = canvas ? canvas->scaleFactor() : 1.f;
    // Kept above zero because OnPoiterUp divides by it.
    return factor > 0.f ? factor : 1.f;
}

void InputThrowBall::SetupBallRegion() {
    engine::RectTransform* region = ballRegion.get();
    const engine::Camera* camera = mainCamera.get();
    const engine::Transform* ball = ballPos.get();
    if (!region || !camera || !ball) {
        Log::Error(
            "InputThrowBall: the ball region, the camera or the ball's place is missing; no swipe can throw");
        return;
    }
    // Taken once, so the region does not follow a camera that moves afterwards.
    const engine::Vector3 screen = camera->WorldToScreenPoint(ball->position());
    region->SetScreenPosition({screen.x, screen.y});
    region->gameObject()->SetActive(true);
    if (engine::GameObject* hint = tutorial.get()) hint->SetActive(true);
}

void InputThrowBall::OnPoiterDown(engine::PointerEventData&) {
    if (engine::GameObject* hint = tutorial.get()) hint->SetActive(false);
}

void InputThrowBall::OnPointerEnter(engine::PointerEventData&) {
    ignore = true;
}

void InputThrowBall::OnPointerExit(engine::PointerEventData&) {
    ignore = false;
}

void InputThrowBall::OnPoiterUp(engine::PointerEventData& e) {
    // A release while still over the ball cancels the throw.
    if (ignore) return;
    const engine::RectTransform* region = ballRegion.get();
    if (!region) return;
    // Dividing by the scale makes equal swipes throw alike on different screens: 300 pixels at a
    // factor of 1.5 give 200 units.
    const engine::Vector2 swipe = (e.position - region->screenPosition()) / ScaleFactor();
    onThrowEvent.Raise({swipe.x, swipe.y, 0.f});
}

}  // namespace Game4
