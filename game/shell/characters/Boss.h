#pragma once

#include "engine/core/Core.h"

namespace Plinkar {

// Shows the older or the newer boss model, as the remote rule says when it first starts.
class Boss : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> defaultBoss;
    engine::Ref<engine::GameObject> newBoss;

    void Start() override;
};

}  // namespace Plinkar
