#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "game/minigames/game11_wallclimb/StickTarget.h"

namespace Game11 {

// The climber on the wall: a downward swipe while it hangs flings it up; while it flies a tap drives
// the knife into the wall where the marker shows a circle, or glances off stone. Below height 0 the
// play is lost; the checkpoint at the top wins it with a somersault.
class PlayerControl : public engine::Behaviour {
public:
    float _speedSwipePos = 0.01f;
    float _speedSwipeTime = 10.f;
    float _speedFlyUp = 9.f;
    float _speedFlyDown = 1.6f;
    float _disPer100m = 4.f;
    // x: depth against the wall, y: depth while flying.
    engine::Vector2 _posClimbFly{-0.35f, -0.9f};
    engine::Ref<StickTarget> _stickTarget;
    engine::Ref<engine::GameObject> _stickRender;
    engine::Ref<engine::Animator> _animator;
    bool _isActive = false;
    bool _isFlyUp = false;
    bool _isFlyDown = false;
    bool _isStopFly = false;
    bool _isFall = false;
    bool _isStartCheckSwipe = false;
    engine::Vector2 _posTouchOld{0, 0};
    float _timeTouchOld = 0.f;

    void SetActive(bool active) { _isActive = active; }
    bool IsFly() const { return _isFlyUp || _isFlyDown; }

    void Fly(float strength);
    void Fall();
    void RollToWin();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The strength of a swipe of `travelY` screen pixels (negative: downward) held `duration` seconds,
    // seen in a frame of `frameTime`. The hold counts at least that frame, so a one-frame touch stays
    // finite; with no time at all there is no strength.
    static float SwipeStrength(float travelY, float duration, float frameTime, float speedSwipePos,
                               float speedSwipeTime);

    static constexpr float kLeanTime = 0.25f;
    static constexpr float kFlyDelay = 0.25f;
    static constexpr float kShakeTime = 0.25f;
    static constexpr float kRollHeight = 0.5f;
    static constexpr float kRollTime = 1.f;
    static constexpr float kTurnTime = 0.25f;

private:
    void SetTrigger(const char* name);
    void SetMarker(bool shown);
    void OnTouchWhileFlying();
    void Stab();
};

}  // namespace Game11
