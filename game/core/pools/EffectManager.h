#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"
#include "game/core/pools/TypeEffect.h"

// One row of the effect table.
struct EffectObject {
    std::string Name;
    TypeEffect Type = TypeEffect::Eff_Foot_Player;
    engine::Ref<engine::GameObject> Obj;  // the template
    int CountInit = 0;                    // copies made at set-up
};

// Ready-made copies of particle effects by type, children of the manager; a hidden copy is free.
class EffectManager : public Singleton<EffectManager> {
public:
    std::vector<EffectObject> _effects;

    void Awake() override;

    // A free copy shown at the position, hidden again after `time` seconds of game time unless 0.
    // Null (logged) for a type with no row.
    engine::GameObject* PlayEffect(TypeEffect type, const engine::Vector3& position, float time);
    void HideEffectOne(TypeEffect type);
    void HideEffectAll();

    // The copies of a type, for inspection.
    std::vector<engine::GameObject*> Copies(TypeEffect type) const;

private:
    engine::Routine HideLater(engine::Ref<engine::GameObject> copy, float time);

    std::map<TypeEffect, std::vector<engine::Ref<engine::GameObject>>> _mapper;
};
