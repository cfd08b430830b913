/*
 * Builds the play display from code and wires its pieces into PanelInGame. Sprites are registered
 * first, then the clock, tutorial card, warning sign and time booster are put under one
 * full-screen root. The board, card and sign are each switched off on their own, and the root is
 * switched off last. The caller gets plain pointers to the pieces for further wiring.
 */
#include "game/minigames/game03_dalgona/PanelInGameBuilder.h"

#include "engine/ui/SpriteRegistry.h"
#include "game/minigames/game03_dalgona/BoosterMoreTimeIngame.h"
#include "game/minigames/game03_dalgona/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/components/AnimRedWarning.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game3 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kRed = Color::Hex(0xE5484D);
constexpr Color kCaramel = Color::Hex(0xC7863A);

// The check lets the panel be built more than once without registering the sprite again. The
// points run once around the outline in fractions of the sprite's size; the neck at half height is
// 0.54 - 0.46 = 0.08 wide.
void RegisterSprites() {
    if (!engine::SpriteRegistry::Has(kHourglassSprite))
        engine::SpriteRegistry::Register(engine::SpriteRegistry::Polygon(
            kHourglassSprite,
            {{0.2f, 0.95f}, {0.8f, 0.95f}, {0.54f, 0.5f}, {0.8f, 0.05f}, {0.2f, 0.05f}, {0.46f, 0.5f}}));
}

engine::GameObject* Tutorial(engine::RectTransform* root) {
    auto* card = ShellUi::Node("Tutorial", root, ShellUi::kTop, {0, -430}, {900, 250});
    // The boxes do not take pointer hits: PlayerControl and NeedleControl ignore presses over the
    // UI, so a box that took them would block taps and holds on the scene behind the card.
    ShellUi::Box("Back", card, ShellUi::kCenter, {0, 0}, {900, 250}, ShellUi::kInk.WithAlpha(0.8f))
        ->raycastTarget = false;
    ShellUi::Box("Dot", card, ShellUi::kCenter, {-360, 40}, {86, 86}, kCaramel, "Circle")->raycastTarget =
        false;
    ShellUi::Label("One", card, "1", 60, ShellUi::kWhite, ShellUi::kCenter, {-360, 42}, {86, 86});
    ShellUi::Label("Choose", card, "TAP A TIN TO OPEN IT", 56, ShellUi::kWhite, ShellUi::kCenter, {50, 40},
                   {700, 90});
    ShellUi::Box("Dot2", card, ShellUi::kCenter, {-360, -62}, {86, 86}, kCaramel, "Circle")->raycastTarget =
        false;
    ShellUi::Label("Two", card, "2", 60, ShellUi::kWhite, ShellUi::kCenter, {-360, -60}, {86, 86});
    auto* hold = ShellUi::Label("Hold", card, "HOLD TO CUT, LET GO WHEN IT SHAKES", 44, ShellUi::kYellow,
                                ShellUi::kCenter, {50, -60}, {700, 90});
    // Lets the longest line shrink from 44 down to 28 to fit its 700 by 90 area.
    hold->enableAutoSizing = true;
    hold->fontSizeMin = 28;
    hold->fontSizeMax = 44;
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// Sits almost where the tutorial card does, at -420 against -430 from the top, so the two overlap
// when both are on.
engine::GameObject* Warning(engine::RectTransform* root) {
    auto* sign = ShellUi::Node("Warning", root, ShellUi::kTop, {0, -420}, {640, 190});
    auto* back = ShellUi::Box("Back", sign, ShellUi::kCenter, {0, 0}, {640, 190}, kRed);
    back->raycastTarget = false;
    // The blinking component is given the red back as its image; the triangle and the texts are
    // not handed to it.
    back->gameObject()->AddComponent<AnimRedWarning>()->_img = back;
    ShellUi::Box("Sign", sign, ShellUi::kCenter, {-225, 4}, {140, 124}, ShellUi::kWhite, "Triangle")
        ->raycastTarget = false;
    ShellUi::Label("Mark", sign, "!", 84, kRed, ShellUi::kCenter, {-225, -8}, {60, 100});
    ShellUi::Label("Text", sign, "LET GO!", 96, ShellUi::kWhite, ShellUi::kCenter, {70, 2}, {420, 170});
    sign->gameObject()->SetActive(false);
    return sign->gameObject();
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    // Both registrations come before the building below, which refers to its sprites by name.
    ShellUi::RegisterSprites();
    RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    parts.countDown =
        MiniGameUi::Clock("CountDownBoard", root, ShellUi::kTop, {0, -170}, {420, 150}, 86,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpCountDown", "", 96);
    // The board is taken as the text's parent, the same link PanelInGame::ShowTimeCountDownBoard
    // follows to switch it on.
    parts.board = parts.countDown->transform()->parent()->gameObject();
    parts.board->SetActive(false);
    panel->_tmpCountDown = parts.countDown;

    parts.tutorial = Tutorial(root);
    panel->_tutObject = parts.tutorial;
    parts.warning = Warning(root);
    panel->_warningObject = parts.warning;

    parts.booster = BuildIngameBooster<BoosterMoreTimeIngame>(root, "AddMoreTime", "+15 S", kHourglassSprite,
                                                              ShellUi::kBottomRight, {-175, 230});

    // Showing the root later does not bring up the board, card or sign, since each of them keeps
    // its own off state until its own call.
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game3
