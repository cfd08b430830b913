/*
 * Gives the character tests a scene holding the data manager and whatever the test builds, along
 * with helpers that read back the animation state and the visible models. Build has to run before
 * a helper is used, since the helpers look at live components.
 */
#pragma once

#include <functional>

#include "engine/character/HumanoidModel.h"
#include "game/shell/characters/BossBuilder.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {

// A scene with the saved data and whatever the test builds in it.
class CharacterFixture : public CoreFixture {
protected:
    // The data manager is created before the callback, so builders can rely on it. One frame is
    // stepped afterwards to let the new components start.
    void Build(const std::function<void()>& build) {
        LoadScene([&](engine::Scene& s) {
            engine::GameObject::Create("DataManager", s)->AddComponent<DataManager>();
            build();
        });
        Step();
    }

    // The scene owns the returned character. Tests pass -1 to get one without a current model.
    Plinkar::Character* OneCharacter(int skin = 0) {
        Plinkar::Character* c = nullptr;
        Build([&] { c = Plinkar::CharacterBuilder::Build(nullptr, {.name = "Player", .skin = skin}); });
        return c;
    }

    // The component's object must have an Animator, as the result is dereferenced without a check.
    static engine::Animator& AnimatorOf(const engine::Component& c) {
        return *c.gameObject()->GetComponent<engine::Animator>();
    }
    static bool Playing(const engine::Component& c, const char* state) {
        return AnimatorOf(c).GetCurrentAnimatorStateInfo().IsName(state);
    }
    // The models shown now.
    static std::vector<int> ShownModels(const Plinkar::CharacterSkin& skin) {
        // Indices come out in ascending order. Empty slots are skipped, and the result is empty
        // when no model is active.
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(skin.characterModels.size()); ++i)
            if (auto* m = skin.characterModels[static_cast<std::size_t>(i)].get())
                if (m->gameObject()->activeSelf()) shown.push_back(i);
        return shown;
    }
};

}  // namespace fifteen::testing
