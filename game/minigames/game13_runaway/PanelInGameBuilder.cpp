/*
 * Assembles the run's display under one full-screen root and returns the panel, the stick and the
 * booster, so that the caller can connect them.
 */
#include "game/minigames/game13_runaway/PanelInGameBuilder.h"

#include "engine/ui/Joystick.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game13_runaway/BoosterAddMembersIngame.h"
#include "game/minigames/game13_runaway/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game13 {

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    // Registered before the parts are built, as they draw with these sprites.
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    parts.panel = root->gameObject()->AddComponent<PanelInGame>();
    auto* round =
        MiniGameUi::RoundLevel("RoundLevel", root, ShellUi::kTop, {0, -150}, {560, 110}, ShellUi::kPink, 60);
    // Under the round, so it stays clear of the stick and the booster in a short view.
    ShellUi::Label("Hint", root, "HOLD TO RUN, SLIDE TO STEER", 46, ShellUi::kWhite, ShellUi::kTop,
                   {0, -270}, {900, 70});
    parts.joystick = MiniGameUi::FloatingJoystick(root);
    parts.booster = BuildIngameBooster<BoosterAddMembersIngame>(root, "AddMoreMembersIngame", "+3", "Play",
                                                                ShellUi::kTopRight, {-140, -480});
    // Only the round display is handed to the panel as a moving element; the hint, the stick and
    // the booster stay in place.
    parts.panel->m_elementAnims = {MiniGameUi::Slide(round, {0, 400}, 0.35f)};
    // Hidden last, once the whole tree is built, so the display waits until the panel is shown.
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game13
