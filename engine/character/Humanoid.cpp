/*
 * Operates a built humanoid: chooses the active model, changes its materials, shows tools and
 * switches the ragdoll. Models are made on demand by HumanoidBuilder and kept by skin index; skin_
 * names the shown one, and currentModel, renderers and SetGrey go by it.
 */
#include "engine/character/Humanoid.h"

#include "engine/character/HumanoidAssets.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/character/HumanoidModel.h"
#include "engine/character/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

HumanoidModel* Humanoid::model(int index) {
    if (index < 0 || index >= skinCount()) return nullptr;
    // One slot per skin, made on first use; currentModel therefore tests against the list's size
    // and not skinCount().
    if (modelBySkin_.size() < static_cast<std::size_t>(skinCount())) modelBySkin_.resize(static_cast<std::size_t>(skinCount()));
    auto& slot = modelBySkin_[static_cast<std::size_t>(index)];
    if (!slot) slot = HumanoidBuilder::BuildModel(*this, index);
    return slot.get();
}

HumanoidModel* Humanoid::currentModel() const {
    if (skin_ < 0 || skin_ >= static_cast<int>(modelBySkin_.size())) return nullptr;
    return modelBySkin_[static_cast<std::size_t>(skin_)].get();
}

std::vector<SkinnedMeshRenderer*> Humanoid::renderers() const {
    std::vector<SkinnedMeshRenderer*> out;
    if (const HumanoidModel* m = currentModel())
        for (const auto& p : m->parts())
            if (auto* r = p.renderer.get()) out.push_back(r);
    return out;
}

void Humanoid::SetSkin(int index) {
    HumanoidModel* shown = model(index);
    if (!shown && index != -1)
        Log::Info("Humanoid '", name(), "': skin ", index, " is outside the ", skinCount(), " skins; no model shown");
    // Walking all built models leaves at most one active. When `shown` is null no model equals it,
    // so they are all hidden.
    for (const auto& m : modelBySkin_)
        if (HumanoidModel* each = m.get()) each->gameObject()->SetActive(each == shown);
    // An index outside the table is stored as -1, so skin() tells what is shown.
    skin_ = shown ? index : -1;
}

void Humanoid::SetGrey(bool grey) {
    HumanoidModel* m = currentModel();
    if (!m) return;
    if (grey)
        m->ChangeMaterials(HumanoidAssets::Get().Grey());
    else
        m->SetOriginalMaterials();
}

GameObject* Humanoid::tool(HumanoidTool kind) const {
    // toolKinds_ and tools_ run in parallel: entry i of one belongs to entry i of the other, and
    // the loop stops at the shorter list.
    for (std::size_t i = 0; i < toolKinds_.size() && i < tools_.size(); ++i)
        if (toolKinds_[i] == kind) return tools_[i].get();
    return nullptr;
}

void Humanoid::ShowTool(HumanoidTool kind) {
    for (std::size_t i = 0; i < toolKinds_.size() && i < tools_.size(); ++i)
        if (GameObject* go = tools_[i].get()) go->SetActive(toolKinds_[i] == kind);
}

void Humanoid::HideTools() {
    for (const auto& t : tools_)
        if (GameObject* go = t.get()) go->SetActive(false);
}

void Humanoid::SetRagdoll(bool on) {
    if (Ragdoll* r = ragdoll_.get())
        r->SetActive(on);
    else
        Log::Warning("Humanoid '", name(), "' was built without a ragdoll");
}

bool Humanoid::ragdollOn() const {
    const Ragdoll* r = ragdoll_.get();
    return r && r->active();
}

}  // namespace engine
