#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/CharacterHandTools.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/characters/CharacterSkin.h"

namespace Plinkar {

// A player or a bot: its dress, its animations and ragdoll, and what it holds. The companions are
// reached through handles, so a missing one is a logged error, never a crash.
class Character : public engine::Component {
public:
    engine::Ref<engine::Transform> rig;
    engine::Ref<CharacterMovement> characterMovement;
    engine::Ref<CharacterSkin> characterSkin;
    engine::Ref<CharacterHandTools> characterRightHandTools;
    engine::Vector3 diePos{0, 0, 0};
    engine::Vector3 livePos{0, 0, 0};

    const engine::Ref<CharacterMovement>& Movement() const { return characterMovement; }
    const engine::Ref<CharacterSkin>& Skin() const { return characterSkin; }
    const engine::Ref<CharacterHandTools>& RightHandTools() const { return characterRightHandTools; }

    // The skin saved as equipped.
    void LoadItem();
    void RandomSkin();
    void SetSkin(int id);
    // The death pose: the death animation, alive-only objects hidden, empty hand. The ragdoll is not touched.
    void Die();
    void Live();

private:
    void MoveRig(const engine::Vector3& localPosition);
};

}  // namespace Plinkar
