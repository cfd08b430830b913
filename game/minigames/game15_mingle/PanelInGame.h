#pragma once

#include <string>

#include "game/core/panels/PanelBase.h"

namespace Game15 {

// The heads-up display of a mingle: the countdown, the group size, the wins and the booster button.
class PanelInGame : public PanelBase {
public:
    static std::string ConvertToClockTime(int totalSeconds);
};

}  // namespace Game15
