#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {

// An empty scene to put tweened objects in.
class TweenFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene([](engine::Scene&) {});
    }

    engine::Transform* Make(const engine::Vector3& position = {0, 0, 0}, const std::string& name = "t") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->transform();
    }

    // An owner for value tweens.
    engine::GameObject* Owner() { return engine::GameObject::Create("owner"); }
};

}  // namespace fifteen::testing
