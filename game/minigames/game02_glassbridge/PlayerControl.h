#pragma once

#include <cstdint>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/tween/TweenHandle.h"
#include "game/shell/characters/Character.h"

namespace Game2 {

class StepObject;

// The player: a tap on a glass of the enabled row jumps onto it.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    // Magic-step charges: each saves one wrong glass.
    int amountMagicStep = 0;
    std::uint32_t _jumpLayer = 0;
    engine::Ref<Plinkar::Character> character;
    float _timeJump = 0.5f;
    float _timeDelayJump = 0.2f;
    float _jumpPower = 1.5f;
    bool _isCanJump = false;
    bool _isActive = false;
    engine::Ref<engine::Camera> _mainCam;
    engine::Vector3 _beginPosition{0, 0, 0};
    int _jumpStepCount = 0;

    // The down push on the ragdoll of a fall.
    static constexpr float kFallForce = 200.f;
    static constexpr float kRayLength = 100.f;

    int JumpStepCount() const { return _jumpStepCount; }
    // Fallen in this life: nothing more happens until a revive.
    bool IsDead() const { return _isDead; }
    bool IsJumping() const { return _jumpTween.IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Active();
    void JumpTo(engine::Vector3 target, bool isTrueMove, StepObject* stepObject);
    void JumpToWin(engine::Vector3 target, std::function<void()> callBack);
    void ContinueNextStep();
    void FallDown();
    void ShowWin();
    void OnRevive();
    void ShowHideShopCallback(bool show);

private:
    Plinkar::CharacterMovement* Movement() const;
    void Land(bool isTrueMove, const engine::Ref<StepObject>& stepObject);

    bool _isDead = false;
    engine::TweenHandle _jumpTween;
};

}  // namespace Game2
