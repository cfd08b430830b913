#pragma once

#include "engine/core/Core.h"

namespace Game2 {

// A scene hook of the glass bridge; its enable and disable do nothing.
class Game2Event : public engine::Behaviour {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace Game2
