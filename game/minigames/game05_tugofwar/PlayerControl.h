#pragma once

#include "engine/core/Core.h"

namespace Game5 {

// The player's pull: taps raise the power, time lowers it; while the power lies in the band the rope
// moves to the player's side (negative z), otherwise to the opponents'. A rope end decides the match.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    // Power gained per second of frames with a tap, and lost per second of frames without one.
    float _speedUpPower = 0.05f;
    float _speedDownPower = 0.05f;
    // Rope speed, world units per second.
    float _speedMoveDrag = 0.3f;
    // Its world z is the state of the match.
    engine::Ref<engine::Transform> _ropeModel;
    float _currentPower = 0.f;
    float _minPowerPoint = 0.f;
    float _maxPowerPoint = 1.f;
    bool _isActive = false;

    static constexpr float kRopeEnd = 4.5f;
    static constexpr float kReviveGain = 1.3f;
    static constexpr float kPullBackTime = 0.5f;
    static constexpr float kPullBackSpeed = 6.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Active();
    // The clock ran out: the rope's side decides.
    void EndGame();
    void AddMorePower(float percent);
    void Win();
    void Lose();
    // A revive: a stronger tap and the rope pulled back a little.
    void OnRevive();

    bool IsInBand() const { return _minPowerPoint <= _currentPower && _currentPower <= _maxPowerPoint; }
    float RopeZ() const;

private:
    engine::Routine PullBack();
    void MoveRope(float dz);

    engine::RoutineHandle _pullBack;
};

}  // namespace Game5
