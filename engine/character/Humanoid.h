#pragma once

#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/character/HumanBone.h"
#include "engine/character/HumanoidModel.h"
#include "engine/character/HumanoidSkin.h"
#include "engine/character/Ragdoll.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Things a humanoid can hold in its right hand.
enum class HumanoidTool { Knife, Gun };

// A procedural character, made by HumanoidBuilder: its bones, animator, dressed models, hand tools
// and ragdoll. It lives on the character's root object; the bones hang under rig().
class Humanoid : public Component {
public:
    Humanoid() = default;
    Humanoid(const Humanoid& other) = default;

    Transform* rig() const { return rig_.get(); }
    Transform* bone(HumanBone bone) const { return bones_[static_cast<std::size_t>(bone)].get(); }
    Animator* animator() const { return animator_.get(); }
    Ragdoll* ragdoll() const { return ragdoll_.get(); }

    HumanoidLook look() const { return look_; }
    int skinCount() const { return HumanoidSkins::Count(look_); }
    // -1 when no model is shown.
    int skin() const { return skin_; }
    // Shows exactly the model of that skin (built on first use); -1, or any index outside the table,
    // shows none.
    void SetSkin(int index);
    // The model of a skin, built on first use; null outside the table.
    HumanoidModel* model(int index);
    HumanoidModel* currentModel() const;
    // The shown model's part renderers; empty when none is shown.
    std::vector<SkinnedMeshRenderer*> renderers() const;
    // The shown model in grey, or back in its own materials.
    void SetGrey(bool grey);

    // The tool object, or null when this humanoid was built without it.
    GameObject* tool(HumanoidTool tool) const;
    const std::vector<Ref<GameObject>>& tools() const { return tools_; }
    // Shows that tool and hides the others.
    void ShowTool(HumanoidTool tool);
    void HideTools();

    // Limp and simulated, or back to the animation (see Ragdoll::SetActive).
    void SetRagdoll(bool on);
    bool ragdollOn() const;

private:
    friend class HumanoidBuilder;

    Ref<Transform> rig_;
    std::array<Ref<Transform>, kHumanBoneCount> bones_;
    Ref<Animator> animator_;
    Ref<Ragdoll> ragdoll_;
    Ref<Transform> models_;
    std::vector<Ref<HumanoidModel>> modelBySkin_;
    std::vector<Ref<GameObject>> tools_;
    std::vector<HumanoidTool> toolKinds_;
    HumanoidLook look_ = HumanoidLook::Player;
    int skin_ = -1;
};

}  // namespace engine
