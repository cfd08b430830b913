#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/game04_marbles/BallFly.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game4 {

// The opponent: winds up with a ball in its hand and lets the launcher throw it.
class BotController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ballInHand;
    engine::Ref<BallFly> ballFly;
    engine::Ref<engine::ParticleSystem> fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    engine::Ref<Plinkar::Character> character;
    // Real seconds from the throw animation to the release.
    float delayFlyBall = 0.5f;

    void Start() override;

    void ThrowBall();
    void Lose();
    void Win();

private:
    engine::Routine ReleaseBall();
    Plinkar::CharacterMovement* Movement() const;
};

}  // namespace Game4
