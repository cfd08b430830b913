#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "game/shell/skins/RandomHat.h"

// Nine characters in ten get a random hat when they first appear.
class CharacterHat : public engine::Behaviour {
public:
    engine::MaterialPtr _characterHatMat;
    engine::MaterialPtr _characterNoHatMat;
    engine::Ref<RandomHat> _randomHat;

    void Start() override;
};
