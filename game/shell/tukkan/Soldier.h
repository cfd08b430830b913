/*
 * Ties a guard's skin and movement together and can pick a random mask texture at the start.
 */
#pragma once

#include "engine/core/Core.h"
#include "game/shell/tukkan/SoldierMovement.h"
#include "game/shell/tukkan/SoldierSkin.h"

namespace Tukkan {

// A guard of this set.
class Soldier : public engine::Behaviour {
public:
    engine::Ref<SoldierSkin> soldierSkin;
    engine::Ref<SoldierMovement> soldierMovement;
    // Read once in Start, so set it before then; when true, the random pick replaces the look
    // chosen at build time.
    bool randomSkin = false;

    SoldierSkin* Skin() const { return soldierSkin.get(); }
    SoldierMovement* Movement() const { return soldierMovement.get(); }

    void Start() override {
        if (randomSkin)
            if (SoldierSkin* skin = Skin()) skin->RandomSkin();
    }
};

}  // namespace Tukkan
