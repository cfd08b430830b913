#pragma once

#include "game/minigames/game03_dalgona/DalgonaPart.h"

namespace Game3 {

// A piece of the shape just inside the outline: it cracks when an unsteady needle touches it.
class DalgonaPartIn : public DalgonaPart {
public:
    static constexpr float kPush = 0.075f;

    void Break();
    // Back to its place in the candy.
    void Renew();
};

}  // namespace Game3
