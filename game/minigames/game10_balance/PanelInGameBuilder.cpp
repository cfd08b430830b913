/*
 * Builds the walk's display in code and returns its panel and booster to the caller. The gauge,
 * hint, tap buttons and booster all hang under one full-screen root, and the parts that change
 * during play are stored in the panel's fields, through which the walker later turns the needle
 * and lights the buttons. The root is switched off at the end, so the display stays hidden until
 * the panel is activated.
 */
#include "game/minigames/game10_balance/PanelInGameBuilder.h"

#include <string>

#include "game/core/panels/UIMove.h"
#include "game/minigames/game10_balance/BoosterSpeedUpIngame.h"
#include "game/minigames/game10_balance/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game10 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float kTap = 300.f;

// Builds one tap button; the same arrow sprite serves both sides, turned by arrowTurn degrees.
UITapButton* TapButton(const std::string& name, engine::RectTransform* root, Vector2 anchor, Vector2 at,
                       float arrowTurn) {
    auto* holder = ShellUi::Node(name, root, anchor, at, {kTap, kTap});
    // The pictures take no raycasts: the walker reads taps from the halves of the screen, not from
    // these shapes.
    ShellUi::Box("Face", holder, ShellUi::kCenter, {0, 0}, {kTap, kTap}, ShellUi::kYellow, "Circle")
        ->raycastTarget = false;
    auto* arrow = ShellUi::Box("Arrow", holder, ShellUi::kCenter, {0, 0}, {170, 170}, ShellUi::kInk, "Arrow");
    arrow->raycastTarget = false;
    arrow->transform()->SetLocalEulerAngles({0, 0, arrowTurn});
    auto* blur =
        ShellUi::Box("Blur", holder, ShellUi::kCenter, {0, 0}, {kTap, kTap}, ShellUi::kDim, "Circle");
    blur->raycastTarget = false;
    auto* button = holder->gameObject()->AddComponent<UITapButton>();
    // UITapButton shows this dim disc while its side is not the one to tap, and hides it
    // otherwise.
    button->_blurObject = blur->gameObject();
    return button;
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    // The gauge: a dial with its red ends and the needle turning about its foot.
    auto* gauge = ShellUi::Node("Gauge", root, ShellUi::kTop, {0, -250}, {340, 200});
    ShellUi::Box("Dial", gauge, ShellUi::kBottom, {0, 0}, {340, 340}, ShellUi::kInk.WithAlpha(0.8f), "Circle")
        ->raycastTarget = false;
    // The green disc is smaller than the dial (250 against 340), which leaves a dark rim 45 wide
    // around it.
    ShellUi::Box("Safe", gauge, ShellUi::kBottom, {0, 0}, {250, 250}, ShellUi::kGreen, "Circle")
        ->raycastTarget = false;
    ShellUi::Box("Hub", gauge, ShellUi::kBottom, {0, 0}, {44, 44}, ShellUi::kWhite, "Circle")->raycastTarget =
        false;
    auto* needle = ShellUi::Node("PointBar", gauge, ShellUi::kBottom, {0, 0}, {18, 150});
    // With the pivot in the middle of the bottom edge, a turn swings the tip and leaves the foot
    // in place.
    needle->SetPivot({0.5f, 0.f});
    ShellUi::Box("Needle", needle, ShellUi::kCenter, {0, 0}, {18, 150}, ShellUi::kWhite, "")->raycastTarget =
        false;
    panel->_pointBar = needle->transform();
    // Balance 0 tilts the needle to 80 degrees, 0.5 stands it upright and 1 tilts it to -80.
    panel->_rangePoint = {80, -80};
    ShellUi::Label("Hint", root, "TAP THE BRIGHT SIDE", 48, ShellUi::kWhite, ShellUi::kBottom, {0, 470},
                   {600, 70});

    // The two buttons mirror each other: opposite corners, opposite x offsets and arrows half a
    // turn apart.
    panel->_uITapLeft = TapButton("UITapLeft", root, ShellUi::kBottomLeft, {210, 250}, 180);
    panel->_uITapRight = TapButton("UITapRight", root, ShellUi::kBottomRight, {-210, 250}, 0);

    parts.booster = BuildIngameBooster<BoosterSpeedUpIngame>(root, "IncreaseSpeed", "FASTER", "Play",
                                                             ShellUi::kTopRight, {-140, -200});

    panel->m_elementAnims = {MiniGameUi::Slide(gauge, {0, 600}, 0.35f)};
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game10
