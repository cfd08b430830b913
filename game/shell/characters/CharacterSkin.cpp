/*
 * Shows one of a player's models at a time and passes the grey and alive-only changes on to it.
 * Model fills a slot on first request and keeps it, SetSkinType switches to that model and records
 * it in current_, and the look calls reach it through Current. The slot vector must be sized
 * before a skin is chosen, since its length is the range check.
 */
#include "game/shell/characters/CharacterSkin.h"

#include "engine/character/HumanoidModel.h"
#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Plinkar {

CharacterModel* CharacterSkin::Model(int type) {
    if (type < 0 || type >= static_cast<int>(characterModels.size())) return nullptr;
    auto& slot = characterModels[static_cast<std::size_t>(type)];
    // If the humanoid has no model for the type, the slot stays empty and a later call tries
    // again.
    if (!slot)
        if (auto* h = humanoid.get())
            if (auto* built = h->model(type)) slot = CharacterModel::Attach(*built);
    return slot.get();
}

void CharacterSkin::SetSkinType(int type) {
    const int count = static_cast<int>(characterModels.size());
    if (type < 0 || type >= count) {
        Log::Error("CharacterSkin on '", gameObject()->name(), "': skin type ", type, " is outside the ", count,
                   " models; ignored");
        return;
    }
    // Fetched before anything is hidden, so a failure leaves the old model on show and current_
    // unchanged.
    CharacterModel* shown = Model(type);
    if (!shown) {
        Log::Error("CharacterSkin on '", gameObject()->name(), "': no model for skin type ", type, "; ignored");
        return;
    }
    if (auto* h = humanoid.get()) h->SetSkin(type);
    // Slots not built yet are passed over. With 2 and 5 built, choosing 5 turns 2 off and 5 on.
    for (const auto& m : characterModels)
        if (auto* each = m.get()) each->gameObject()->SetActive(each == shown);
    skinType = static_cast<SkinType>(type);
    current_ = type;
}

void CharacterSkin::RandomSkin() { SetSkinType(engine::Random::Range(0, kSkinTypeCount)); }

CharacterModel* CharacterSkin::CurrentModel() const {
    // The starting value of -1 ends here as null, and the upper check covers a vector shortened
    // after the skin was set.
    if (current_ < 0 || current_ >= static_cast<int>(characterModels.size())) return nullptr;
    return characterModels[static_cast<std::size_t>(current_)].get();
}

CharacterModel* CharacterSkin::Current(const char* operation) const {
    CharacterModel* m = CurrentModel();
    if (!m) Log::Warning("CharacterSkin on '", gameObject()->name(), "' shows no model; ", operation, " ignored");
    return m;
}

void CharacterSkin::SetObjectsForDead(bool isShown) {
    if (auto* m = Current("SetObjectsForDead")) m->SetObjectsForDead(isShown);
}

// Only the current model is changed, so a skin chosen afterwards is not greyed by this call.
void CharacterSkin::Gray() {
    if (auto* m = Current("Gray")) m->ChangeMaterials(grayMaterial);
}

void CharacterSkin::NotGray() {
    if (auto* m = Current("NotGray")) m->SetOriginalMaterials();
}

}  // namespace Plinkar
