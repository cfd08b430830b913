/*
 * Builds a player by asking the engine for a humanoid and then adding four components to its root
 * object, each handed the parts of the humanoid it drives. Movement, skin and tools come first
 * because the character component added last keeps references to them.
 */
#include "game/shell/characters/CharacterBuilder.h"

#include "engine/character/HumanoidAssets.h"
#include "engine/character/HumanoidBuilder.h"

namespace Plinkar {

Character* CharacterBuilder::Build(engine::Transform* parent, const CharacterSpec& spec) {
    const bool valid = spec.skin >= 0 && spec.skin < CharacterSkin::kSkinTypeCount;
    engine::HumanoidSpec body;
    body.name = spec.name;
    body.look = engine::HumanoidLook::Player;
    // Both 21 and -5 are passed on as -1, and SetSkinType is then not called below.
    body.skin = valid ? spec.skin : -1;
    body.graph = engine::HumanoidGraph::Player;
    body.tools = {engine::HumanoidTool::Knife};
    body.ragdoll = spec.ragdoll;
    engine::Humanoid* humanoid = engine::HumanoidBuilder::Build(parent, body);
    engine::GameObject* root = humanoid->gameObject();

    auto* movement = root->AddComponent<CharacterMovement>();
    movement->Bind(*humanoid);

    auto* skin = root->AddComponent<CharacterSkin>();
    skin->grayMaterial = engine::HumanoidAssets::Get().Grey();
    // The slots must exist before SetSkinType, which rejects any index not below the size of this
    // vector.
    skin->characterModels.resize(CharacterSkin::kSkinTypeCount);
    skin->humanoid = humanoid;
    if (valid) skin->SetSkinType(spec.skin);

    auto* tools = root->AddComponent<CharacterHandTools>();
    tools->handTools = humanoid->tools();

    auto* character = root->AddComponent<Character>();
    character->rig = humanoid->rig();
    character->characterMovement = movement;
    character->characterSkin = skin;
    character->characterRightHandTools = tools;
    character->livePos = humanoid->rig()->localPosition();
    // The offset is added to the live position, so a rig at height 0.5 would lie at 0.52.
    character->diePos = character->livePos + kDiePos;
    return character;
}

}  // namespace Plinkar
