/*
 * Scales a target between a normal and a pressed size as the pointer goes down, up, in and out.
 */
#include "game/services/rate/ButtonScale.h"

#include <cmath>

#include "engine/tween/Tween.h"

namespace ZK::Rate {

void ButtonScale::Awake() {
    if (!_tfTarget) _tfTarget = transform();
    _tfTarget->SetLocalScale({_scaleValue.x, _scaleValue.x, _scaleValue.x});
}

void ButtonScale::OnDestroy() {
    _tween.Kill();
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

// Leaving while pressed shrinks the target but keeps _isDown, so coming back grows it again.
void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::ScaleTo(float target) {
    engine::Transform* t = _tfTarget.get();
    if (!t) return;
    _tween.Kill();
    if (_scaleSpeed <= 0) {
        t->SetLocalScale({target, target, target});
        return;
    }
    // The time follows the distance left: from 1 to 1.1 at speed 1 takes 0.1 s, and from 1.05 half
    // that.
    const float seconds = std::abs(target - t->localScale().x) / _scaleSpeed;
    _tween = engine::Tween::Scale(t, target, seconds).SetUpdate(true);
}

}  // namespace ZK::Rate
