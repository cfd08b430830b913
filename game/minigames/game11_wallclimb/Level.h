#pragma once

#include "engine/core/Core.h"

namespace Game11 {

// The marker of a loaded map: where the climber lands on top of the wall after the somersault.
class Level : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _posRoll;

    engine::Transform* PosRoll() const { return _posRoll.get(); }
};

}  // namespace Game11
