#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"

class BloodPS;
class PlayerController;
class UiManager;
class enemCtr;
namespace Plinkar {
class Character;
}

// A bot contestant: runs straight ahead on green, stops on red, and is caught one time in three at
// every red light.
class AIPlayer : public engine::Behaviour {
public:
    static constexpr float kDestroySeconds = 7.f;

    engine::Ref<PlayerController> pc;
    engine::Ref<enemCtr> ec;
    // Metres per second.
    float speed = 4.f;
    bool die = false;
    bool onetime = false;
    bool win = false;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    float speedRunAnim = 1.f;
    bool isMoving = false;
    engine::Ref<UiManager> uiManager;

    // The death sequence has begun; it runs once whatever asks for it again.
    bool IsShot() const { return _isShot; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void NewSpeed(float min, float max);
    engine::Routine IE_StayOrDie();
    bool _isShot = false;
};
