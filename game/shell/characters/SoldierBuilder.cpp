/*
 * Builds a guard from an engine humanoid and puts its movement, skin, tools and soldier components
 * on the root object. The first three are connected to the humanoid's parts before the soldier
 * receives references to them. Mask textures are created once and shared between guards, and the
 * mark selects which one is shown.
 */
#include "game/shell/characters/SoldierBuilder.h"

#include "engine/character/HumanoidBuilder.h"
#include "engine/character/HumanoidModel.h"
#include "game/shell/characters/CharacterBuilder.h"

namespace Plinkar {

namespace {

// Shared by every guard; each guard's mask draws one of them through its own material.
const std::vector<std::shared_ptr<engine::Texture>>& MarkTextures() {
    static const std::vector<std::shared_ptr<engine::Texture>> textures = [] {
        std::vector<std::shared_ptr<engine::Texture>> t;
        // Entry i has to be the texture of mark i, because SetSkin uses the mark as an index. This
        // relies on GuardMark and SoldierSkin::SkinType numbering their symbols alike.
        for (int i = 0; i < SoldierSkin::kSkinTypeCount; ++i)
            t.push_back(engine::HumanoidSkins::MarkTexture(static_cast<engine::GuardMark>(i)));
        return t;
    }();
    return textures;
}

}  // namespace

Soldier* SoldierBuilder::Build(engine::Transform* parent, const SoldierSpec& spec) {
    engine::HumanoidSpec body;
    body.name = spec.name;
    body.look = engine::HumanoidLook::Guard;
    // The model is the same for each guard built here; the mark on the mask tells them apart.
    body.skin = 0;
    body.graph = engine::HumanoidGraph::Guard;
    // Listed in the order of ToolsType, where Gun is 1 and Knife is 2, because Show takes the type
    // minus one as the position in the list.
    body.tools = {engine::HumanoidTool::Gun, engine::HumanoidTool::Knife};
    body.ragdoll = spec.ragdoll;
    engine::Humanoid* humanoid = engine::HumanoidBuilder::Build(parent, body);
    engine::GameObject* root = humanoid->gameObject();

    auto* movement = root->AddComponent<SoldierMovement>();
    movement->Bind(*humanoid);

    auto* skin = root->AddComponent<SoldierSkin>();
    // Without a current model both lists stay empty, and SetSkin below then finds no renderer to
    // change.
    if (engine::HumanoidModel* model = humanoid->currentModel()) {
        if (auto* mask = model->renderer(engine::BodyPart::Mask)) skin->skinnedMeshRenderers.emplace_back(mask);
        skin->objectsForDead = model->aliveOnly();
    }
    // Must come before SetSkin, which checks the mark against this list and would reject it while
    // the list is empty.
    skin->skinTextures = MarkTextures();
    skin->SetSkin(static_cast<int>(spec.mark));

    auto* tools = root->AddComponent<SoldierHandTools>();
    tools->handTools = humanoid->tools();
    tools->SetTools(spec.tool);

    auto* soldier = root->AddComponent<Soldier>();
    soldier->rig = humanoid->rig();
    soldier->soldierSkin = skin;
    soldier->soldierMovement = movement;
    soldier->soldierRightHandTools = tools;
    soldier->randomSkin = spec.randomSkin;
    // Read from the newly built rig, so both positions follow its height: standing at 0.1, the
    // guard lies at 0.12.
    soldier->livePos = humanoid->rig()->localPosition();
    soldier->diePos = soldier->livePos + CharacterBuilder::kDiePos;
    return soldier;
}

}  // namespace Plinkar
