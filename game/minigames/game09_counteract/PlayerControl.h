#pragma once

#include "engine/core/Core.h"

namespace Game9 {

// Placed in the scene; it has no behaviour.
class PlayerControl : public engine::Behaviour {};

}  // namespace Game9
