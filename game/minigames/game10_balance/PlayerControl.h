#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shell/characters/Character.h"

namespace Game10 {

// The walker: forward on its own, its balance drifting on the bridge and pushed back by taps; a fall
// at either extreme, the win at the goal.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    float _speedMove = 2.f;
    float _speedChangeDirTap = 5.f;
    float _speedChangeDirRandom = 0.25f;
    float _timeRandomChangeDir = 1.2f;
    // x: where the bridge begins, y: the goal (both along z).
    engine::Vector2 _rangleBridge{6, 40};
    engine::Ref<Plinkar::Character> character;
    engine::Ref<engine::ParticleSystem> _fxSplash_R;
    engine::Ref<engine::ParticleSystem> _fxSplash_L;
    bool _isActive = false;
    float _currentVal = 0.5f;
    int _dirRandom = 1;

    static constexpr float kLean = 25.f;
    static constexpr float kFallPush = 50.f;

    void Awake() override { I = this; }
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void SetActive();
    void SpeedUp(float percent) { _speedMove *= 1.f + percent; }
    void Fall();
    void Win();
    void OnRevive();
    void ShowHideShopCallback(bool shown);

private:
    engine::Routine IE_Drift();
    engine::Routine IE_Fall(bool right);
    Plinkar::CharacterMovement* Movement() const;

    engine::RoutineHandle _drift;
    engine::RoutineHandle _fall;
};

}  // namespace Game10
