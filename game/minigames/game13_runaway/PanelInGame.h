#pragma once

#include "game/core/panels/PanelBase.h"

namespace Game13 {

// The heads-up display of the run: the joystick and the in-game booster.
class PanelInGame : public PanelBase {};

}  // namespace Game13
