#pragma once

#include "engine/ui/Joystick.h"
#include "game/minigames/game14_hideandseek/CharacterController.h"

namespace Game14 {

// The player's hider, steered by the on-screen stick over the navigation mesh.
class PlayerController : public CharacterController {
public:
    static inline engine::Ref<PlayerController> I;

    float _moveSpeed = 4.f;
    float _rotationSpeed = 12.f;
    float _timeProtected = 3.f;
    engine::Ref<engine::Joystick> _joystick;
    engine::Vector3 movement{0, 0, 0};
    engine::Quaternion targetRotation{1, 0, 0, 0};
    bool isRunning = false;

    static constexpr float kReviveSpeedUp = 0.15f;
    // How far from the mesh a step may end and still be pulled back onto it.
    static constexpr float kStepSnap = 1.f;

    // While the revive offer waits for an answer the seeker leaves the player alone.
    bool IsAwaitingRevive() const { return _isAwaitingRevive; }
    bool IsHunted() const override { return CharacterController::IsHunted() && !_isAwaitingRevive; }

    void Awake() override { I = this; }
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FoundIt() override;
    void StopAction() override;

    void Revive();
    void ShowHideShopCallback(bool shown);
    void ClaimSpeedBooster(float fraction) { _moveSpeed += _moveSpeed * fraction; }

private:
    void Step(const engine::Vector3& offset);
    engine::Routine IE_Protect();
    engine::Routine IE_Win();

    bool _isAwaitingRevive = false;
    engine::RoutineHandle _protect;
};

}  // namespace Game14
