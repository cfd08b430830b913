#pragma once

#include "game/core/panels/PanelBase.h"

// An older lose panel: play the level again. Its button acts once.
class PanelLose : public PanelBase {
public:
    void PlayAgain_OnClick();

private:
    bool _acted = false;
};
