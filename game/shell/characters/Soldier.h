/*
 * Ties together the components that make up a guard and declares the calls that change them as
 * one. The references are public and are filled in by whoever builds the guard; the calls skip an
 * empty one.
 */
#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/SoldierHandTools.h"
#include "game/shell/characters/SoldierMovement.h"
#include "game/shell/characters/SoldierSkin.h"

namespace Plinkar {

// A guard: its masked look, its animations and ragdoll, and its gun or knife.
class Soldier : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rig;
    engine::Ref<SoldierSkin> soldierSkin;
    engine::Ref<SoldierMovement> soldierMovement;
    engine::Ref<SoldierHandTools> soldierRightHandTools;
    // Read in Start, where a random symbol then replaces the one the mask was built with.
    bool randomSkin = false;
    // Both are local positions of the rig: Die moves it to the first, LiveWithKnife to the second.
    engine::Vector3 diePos{0, 0, 0};
    engine::Vector3 livePos{0, 0, 0};

    const engine::Ref<SoldierSkin>& Skin() const { return soldierSkin; }
    const engine::Ref<SoldierMovement>& Movement() const { return soldierMovement; }
    const engine::Ref<SoldierHandTools>& RightHandTools() const { return soldierRightHandTools; }

    void Start() override;
    void Die();
    void LiveWithKnife();

private:
    void MoveRig(const engine::Vector3& localPosition);
};

}  // namespace Plinkar
