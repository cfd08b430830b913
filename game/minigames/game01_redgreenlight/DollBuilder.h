#pragma once

#include "engine/core/Core.h"

namespace Game1 {

// The giant doll: a girl in an orange pinafore and a yellow shirt, black hair in two bunches, about
// 9 m tall. Her face looks along the root's +Z.
class DollBuilder {
public:
    static constexpr float kHeight = 9.f;
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Game1
