#pragma once

#include "engine/core/Core.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

namespace ZK::Rate {

// The press effect of the rating popup's buttons: grows while pressed, on real time.
class ButtonScale : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    ButtonScale() = default;
    ButtonScale(const ButtonScale& other)
        : Behaviour(other),
          _tfTarget(other._tfTarget),
          _scaleValue(other._scaleValue),
          _scaleSpeed(other._scaleSpeed),
          _playSound(other._playSound) {}

    // Empty: this object's own.
    engine::Ref<engine::Transform> _tfTarget;
    // x the normal scale, y the pressed one.
    engine::Vector2 _scaleValue{1.f, 1.1f};
    // Scale units per second.
    float _scaleSpeed = 1;
    bool _playSound = true;
    bool _isDown = false;
    engine::TweenHandle _tween;

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

private:
    void ScaleTo(float target);
};

}  // namespace ZK::Rate
