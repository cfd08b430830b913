#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Joystick.h"
#include "game/minigames/game15_mingle/BlackFlash.h"
#include "game/minigames/game15_mingle/CountdownView.h"
#include "game/minigames/game15_mingle/NumberRequirementView.h"
#include "game/minigames/game15_mingle/PanelInGame.h"
#include "game/minigames/game15_mingle/WinsInARowView.h"

namespace Game15 {

struct PanelInGameParts {
    PanelInGame* panel = nullptr;
    CountdownView* countdown = nullptr;
    NumberRequirementView* number = nullptr;
    WinsInARowView* wins = nullptr;
    engine::GameObject* passText = nullptr;
    engine::GameObject* tut = nullptr;
    engine::GameObject* booster = nullptr;
    engine::Joystick* joystick = nullptr;
};

// The heads-up display of a mingle, hidden until play starts: the countdown at the top, the group
// size under it with its hint, the wins in a row, the pass banner, the stick and the booster button.
PanelInGameParts BuildPanelInGame(const engine::Component* canvas);

// The black fade between mingles, over everything else on the canvas.
BlackFlash* BuildBlackFlash(const engine::Component* canvas, float time);

}  // namespace Game15
