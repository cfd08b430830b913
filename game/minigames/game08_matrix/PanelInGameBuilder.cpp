/*
 * Builds the play screen's widgets under one hidden full-screen root and hands back the parts its
 * caller has to wire. A tap goes from the Button on a holder to UIButtonShape::OnClick with the id
 * fixed at build time. The sprites are registered first, because the widgets below refer to them
 * by name.
 */
#include "game/minigames/game08_matrix/PanelInGameBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game08_matrix/BoosterTimePerStepIngame.h"
#include "game/minigames/game08_matrix/PanelInGame.h"
#include "game/minigames/game08_matrix/UIButtonShape.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game8 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kSquare = "Game8Square";
constexpr float kButton = 250.f;

// The id is later cast to TypeShape, so the icon passed in has to show that same shape. The
// button, its state script and its pictures share one holder.
UIButtonShape* ShapeButton(engine::RectTransform* row, int id, const char* icon, float x) {
    auto* holder = ShellUi::Node(std::string("BtnShape") + std::to_string(id), row, ShellUi::kCenter, {x, 0},
                                 {kButton, kButton});
    auto* lip =
        ShellUi::Box("Lip", holder, ShellUi::kCenter, {0, -14}, {kButton, kButton}, ShellUi::kInk, "Circle");
    lip->raycastTarget = false;
    auto* face =
        ShellUi::Box("Face", holder, ShellUi::kCenter, {0, 0}, {kButton, kButton}, Color::White(), "Circle");
    // Id 0 alone has its symbol raised by 10 units. Like the lip, the symbol ignores raycasts, so
    // the tap lands on the face.
    auto* symbol = ShellUi::Box("Symbol", holder, ShellUi::kCenter, {0, id == 0 ? 10.f : 0.f}, {130, 130},
                                ShellUi::kInk, icon);
    symbol->raycastTarget = false;
    // The whole button (lip, face, symbol) takes the tap; the face shows its state.
    auto* button = holder->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* shape = holder->gameObject()->AddComponent<UIButtonShape>();
    shape->_img = face;
    button->onClick.Add(shape, [shape, id] { shape->OnClick(id); });
    return shape;
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    // A second build finds the name and skips this. The corners run from 0.1 to 0.9, so a 130-unit
    // symbol shows a square 104 units wide.
    if (!engine::SpriteRegistry::Has(kSquare))
        engine::SpriteRegistry::Register(engine::SpriteRegistry::Polygon(
            kSquare, {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}}));
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    parts.panel = root->gameObject()->AddComponent<PanelInGame>();

    parts.panel->_tmpTimeCounter =
        MiniGameUi::Clock("Clock", root, ShellUi::kTop, {0, -150}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpTimeCounter", "4:00", 92);
    // The stored reference is the text, so its parent is fetched to let the whole clock slide.
    auto* clock = parts.panel->_tmpTimeCounter->transform()
                      ->parent()
                      ->gameObject()
                      ->GetComponent<engine::RectTransform>();

    auto* row = ShellUi::Node("Shapes", root, ShellUi::kBottom, {0, 260}, {960, 300});
    ShellUi::Label("Hint", row, "JUMP TO THE GREEN SHAPE", 44, ShellUi::kWhite, ShellUi::kTop, {0, 40},
                   {960, 60});
    // Array index, id and icon must keep one order. Centres 320 apart with 250-unit buttons leave
    // gaps of 70.
    parts.shapes = {ShapeButton(row, 0, "Triangle", -320), ShapeButton(row, 1, "Circle", 0),
                    ShapeButton(row, 2, kSquare, 320)};

    parts.booster = BuildIngameBooster<BoosterTimePerStepIngame>(root, "MoreTimePerStep", "+1 S", "Star",
                                                                 ShellUi::kTopRight, {-140, -200});

    parts.panel->m_elementAnims = {MiniGameUi::Slide(clock, {0, 400}, 0.35f),
                                   MiniGameUi::Slide(row, {0, -700}, 0.35f)};
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game8
