#pragma once

#include "engine/core/Core.h"

class PlayerController;

// The play camera rig: eases after the player, keeping the offset it had at start.
class camfollow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playercContainer;
    engine::Vector3 offset{0, 0, 0};
    // Fraction of the way covered per second.
    float speed = 4.f;
    engine::Ref<engine::Transform> winfollow;
    engine::Ref<PlayerController> playercont;
    bool _isLookAtTarget = false;

    void ActiveLookAtTarget();

    void Start() override;
    void LateUpdate() override;
};
