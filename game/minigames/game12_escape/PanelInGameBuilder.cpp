/*
 * Builds the escape's heads-up display in code and returns the parts that other code must wire up.
 * The clock, joystick and booster hang under one full-screen root that ends up hidden, while the
 * tutorial is a sibling of that root. The panel keeps references to the clock text and the
 * tutorial, through which it later shows one and hides the other.
 */
#include "game/minigames/game12_escape/PanelInGameBuilder.h"

#include "game/minigames/game12_escape/BoosterSpeedUpIngame.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game12 {

namespace {

engine::GameObject* BuildTutorial(const engine::Component* parent) {
    // Between the start panel's header and its controls, which stand above the bottom ad zone.
    auto* tut = ShellUi::Node("Tutorial", parent, ShellUi::kTop, {0, -568}, {860, 330});
    // Laid out at full size and then shrunk as a whole: the 860 by 330 card covers about 361 by
    // 139 units of its parent.
    tut->transform()->SetLocalScale({0.42f, 0.42f, 1});
    // The backdrop takes no raycasts, so a drag that starts on it is not caught by the card.
    ShellUi::Box("Back", tut, ShellUi::kCenter, {0, 0}, {860, 330}, ShellUi::kInk.WithAlpha(0.78f))
        ->raycastTarget = false;
    ShellUi::Label("Move", tut, "DRAG TO LEAD YOUR SQUAD", 50, ShellUi::kWhite, ShellUi::kTop, {0, -62},
                   {800, 70});
    ShellUi::Label("Recruit", tut, "WALK BY GREY STAFF TO RECRUIT", 44, ShellUi::kYellow, ShellUi::kTop,
                   {0, -140}, {800, 60});
    ShellUi::Label("Cones", tut, "KEEP OUT OF THE RED CONES", 44, ShellUi::kPink, ShellUi::kTop, {0, -208},
                   {800, 60});
    ShellUi::Label("Van", tut, "REACH THE VAN", 44, ShellUi::kGreen, ShellUi::kTop, {0, -276}, {800, 60});
    return tut->gameObject();
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    engine::Text* time = MiniGameUi::Clock("CountDownBoard", root, ShellUi::kTop, {0, -150}, {360, 150}, 82,
                                           {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpCountDown",
                                           std::to_string(static_cast<int>(EscapeTuning::kTime)), 96);
    panel->tmpCountDown = time;
    // Hides the text's parent, the same object ShowTimeCountDownBoard switches on; hiding the text
    // itself would leave it unseen at play.
    time->transform()->parent()->gameObject()->SetActive(false);

    parts.joystick = MiniGameUi::FloatingJoystick(root);
    parts.booster = BuildIngameBooster<BoosterSpeedUpIngame>(root, "IncreaseSpeed", "FASTER", "Arrow",
                                                             ShellUi::kTopRight, {-140, -470});
    // Placed on the parent, not on root, or the next line would hide the tutorial together with
    // the panel.
    panel->tutObject = BuildTutorial(parent);
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game12
