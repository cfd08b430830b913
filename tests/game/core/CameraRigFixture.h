#pragma once

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {

// A camera object with a follow component, and a target object, in a fresh scene.
class CameraRigFixture : public EngineFixture {
protected:
    // The camera at `at` with the component T, the target at `target`; `aim` hands the target to the
    // component before its first frame.
    template <class T>
    T* Rig(engine::Vector3 at, engine::Vector3 target, bool aim = false) {
        T* component = nullptr;
        LoadScene([&](engine::Scene& s) {
            target_ = engine::GameObject::Create("Target", s)->transform();
            target_->SetPosition(target);
            engine::GameObject* camera = engine::GameObject::Create("Camera", s);
            camera->transform()->SetPosition(at);
            component = camera->AddComponent<T>();
            if constexpr (requires(T & c) { c._target = target_; })
                if (aim) component->_target = target_;
        });
        return component;
    }
    engine::Transform* target_ = nullptr;
};

}  // namespace fifteen::testing
