#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

namespace Game5 {

// One member of a team: idles in the lobby, pulls during play, falls into the gap when its feet
// leave the platform, cheers or is thrown at the end.
class Game5Character : public engine::Behaviour {
public:
    bool _isFall = false;
    // Stands on the right of the rope: it pulls with the left-hand pose.
    bool _isRightSide = false;
    bool _isOut = false;
    engine::Ref<Plinkar::Character> character;

    static constexpr float kFallPush = 100.f;
    static constexpr float kLosePush = 500.f;

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartPull();
    void Fall();
    void Win();
    void Lose();

private:
    Plinkar::CharacterMovement* Movement() const;
};

}  // namespace Game5
