#pragma once

#include "game/minigames/game03_dalgona/DalgonaPart.h"

namespace Game3 {

// A piece of the ring outside the outline: the needle cuts it off.
class DalgonaPartOut : public DalgonaPart {
public:
    static constexpr float kPush = 0.125f;

    void Break();
    void DisbaleCollider();
};

}  // namespace Game3
