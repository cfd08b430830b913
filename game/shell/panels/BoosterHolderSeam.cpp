#include "game/shell/panels/BoosterHolderSeam.h"

// Until the booster holder lands, no scene has one.
void BoosterHolderSeam::HideIfPresent() {}
