#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"

class BloodPS;
class UiManager;
class enemCtr;
namespace Plinkar {
class Character;
}

// The player's contestant, steered with the on-screen joystick. Moving while the doll looks marks it
// for death; touching the finish line (tagged "win") wins the level.
class PlayerController : public engine::Behaviour {
public:
    // Shot this long after being marked; the body falls 0.1 s later and the play ends 2.5 s after that.
    static constexpr float kMarkedSeconds = 1.5f;
    static constexpr float kShotToFallSeconds = 0.1f;
    static constexpr float kFallToEndSeconds = 2.5f;
    static constexpr float kWinSeconds = 7.f;
    static constexpr float kPushForce = -300.f;
    static constexpr float kBloodHeight = 1.3f;
    static constexpr float kBloodPoolDelay = 1.f;

    static inline engine::Ref<PlayerController> I;

    engine::Ref<engine::VirtualCamera> _camWin;
    engine::Ref<engine::Rigidbody> thisRigidbody;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Joystick> joystick;
    // Velocity per unit of stick, divided by the physics step (so 250 runs at 5 m/s).
    float moveSpeed = 250.f;
    float maxX = 10.f;
    float maxZ = 40.f;
    bool isMoving = false;
    bool isWillDie = false;
    bool isDie = false;
    bool isWin = false;
    bool IsGameRun = false;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<enemCtr> _enemCtr;
    engine::Ref<UiManager> _uiManager;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;

    // Marked but not yet shot (still free to move), or running, alive and not across the line.
    bool GateOpen() const { return isWillDie ? !isDie : (IsGameRun && !isWin); }

    void Revive();
    void ShowHideShopCallback(bool isShown);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    engine::Vector2 Axes() const;
    void MarkForDeath();
    engine::Routine IE_Die();
    engine::Routine IE_Win();
};
