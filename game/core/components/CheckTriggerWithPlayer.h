/*
 * Raises an event when a collider whose own object is tagged "Player" enters, with no memory of
 * earlier entries, so each entry raises it again.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

// Reports the player entering its trigger.
class CheckTriggerWithPlayer : public engine::Behaviour {
public:
    engine::Event<> OnTriggerWithPlayer;

    void OnTriggerEnter(engine::Collider& other) override {
        if (other.gameObject()->CompareTag("Player")) OnTriggerWithPlayer.Raise();
    }
};
