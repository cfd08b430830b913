/*
 * Builds the display's node tree in code and hands the live parts to the PanelInGame component.
 * The clock label and the warning object go into the fields that SetTimeCounter and ShowWarning
 * later use, while the hint is plain decoration. The finished root is returned inactive, so the
 * caller decides when it appears.
 */
#include "game/minigames/game11_wallclimb/PanelInGameBuilder.h"

#include "game/core/panels/UIMove.h"

#include "game/minigames/game11_wallclimb/PanelInGame.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game11 {

PanelInGame* BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();

    auto* clock = ShellUi::Node("ClockHolder", root, ShellUi::kTop, {0, -150}, {400, 150});
    panel->_tmpTimeCounter =
        MiniGameUi::Clock("Clock", clock, ShellUi::kCenter, {0, 0}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpTimeCounter", "40:0", 92);

    auto* warning = ShellUi::Node("Warning", root, ShellUi::kTop, {0, -320}, {900, 110});
    // The backing takes no UI raycasts, so it does not catch pointer hits over the play area.
    ShellUi::Box("Back", warning, ShellUi::kCenter, {0, 0}, {900, 110}, ShellUi::kPink)->raycastTarget =
        false;
    ShellUi::Label("Text", warning, "STONE! AIM FOR THE CIRCLE", 46, ShellUi::kWhite, ShellUi::kCenter,
                   {0, 2}, {860, 80});
    // Switched off on its own as well as through the root, so showing the panel does not bring the
    // warning with it.
    warning->gameObject()->SetActive(false);
    panel->_warning = warning->gameObject();

    auto* hint = ShellUi::Node("Hint", root, ShellUi::kBottom, {0, 230}, {900, 170});
    ShellUi::Box("Back", hint, ShellUi::kCenter, {0, 0}, {900, 170}, ShellUi::kInk.WithAlpha(0.7f))
        ->raycastTarget = false;
    ShellUi::Label("Swipe", hint, "SWIPE DOWN TO LEAP UP", 50, ShellUi::kWhite, ShellUi::kCenter, {0, 36},
                   {860, 70});
    ShellUi::Label("Tap", hint, "TAP ON THE CIRCLE TO STICK", 50, ShellUi::kYellow, ShellUi::kCenter,
                   {0, -36}, {860, 70});

    // The offsets point outward, up for the clock and down for the hint.
    panel->m_elementAnims = {MiniGameUi::Slide(clock, {0, 400}, 0.35f),
                             MiniGameUi::Slide(hint, {0, -500}, 0.35f)};
    root->gameObject()->SetActive(false);
    return panel;
}

}  // namespace Game11
