/*
 * Builds the effect pool in code: an inactive holder, templates below it, then the manager and its
 * table. The holder is switched on last, so that Awake finds the table filled.
 */
#include "game/core/pools/EffectManagerBuilder.h"

#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/pools/EffectManager.h"

namespace {

// An inactive template of a one-shot burst.
engine::GameObject* Burst(const char* name, engine::Transform* parent, engine::ParticleSettings settings) {
    auto* go = engine::GameObject::Create(name, parent);
    // Keeps the template itself from playing once the holder is active; its copies play when
    // PlayEffect activates them.
    go->SetActive(false);
    settings.looping = false;
    settings.playOnAwake = true;
    go->AddComponent<engine::ParticleSystem>()->settings = settings;
    return go;
}

}  // namespace

EffectManager* CreateEffectManager(engine::Scene& scene) {
    auto* holder = engine::GameObject::Create("EffectManager", scene);
    // On an active holder, adding the manager would run Awake while _effects is still empty.
    holder->SetActive(false);
    auto* templates = engine::GameObject::Create("Templates", holder->transform());
    auto* manager = holder->AddComponent<EffectManager>();
    manager->m_IsNeedDestroy = true;
    manager->_effects = {
        {"Eff_Win", TypeEffect::Eff_Win, Burst("Confetti", templates->transform(), engine::ParticlePresets::Confetti()), 2},
        {"Eff_Collect_Coin", TypeEffect::Eff_Collect_Coin,
         Burst("Sparks", templates->transform(), engine::ParticlePresets::Sparks()), 3},
    };
    // Awake runs now and makes five hidden copies: 2 of Eff_Win and 3 of Eff_Collect_Coin.
    holder->SetActive(true);
    return manager;
}
