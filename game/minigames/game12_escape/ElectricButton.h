#pragma once

#include "engine/core/Core.h"

namespace Game12 {

class ElectricController;

// A one-shot floor button: the first squad member on it flips its floor.
class ElectricButton : public engine::Behaviour {
public:
    engine::Ref<ElectricController> controller;
    bool interacted = false;
    // Its cap, pressed flat once used, so a player sees the button is spent.
    engine::Ref<engine::Transform> cap;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game12
