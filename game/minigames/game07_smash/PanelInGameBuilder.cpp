/*
 * Builds the display in code: a clock and a progress bar under one full-screen root. The widgets
 * that change during play are stored in the panel's fields, through which PanelInGame updates
 * them.
 */
#include "game/minigames/game07_smash/PanelInGameBuilder.h"

#include "engine/ui/Image.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game07_smash/PanelInGame.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game7 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kBarSize{720, 64};
constexpr Color kProgress = Color::Hex(0xFF7A2F);

}  // namespace

PanelInGame* BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();

    panel->_tmpTimeCounter =
        MiniGameUi::Clock("Clock", root, ShellUi::kTop, {0, -150}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpTimeCounter", "30:0", 92);
    // The panel holds the clock's text, so the slide below is given the text's parent to move more
    // than the label alone.
    auto* clock =
        panel->_tmpTimeCounter->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();

    // The hits so far against the goal: a bar filling from the left, the count on it.
    auto* progress = ShellUi::Node("Progress", root, ShellUi::kTop, {0, -310}, kBarSize + Vector2{40, 40});
    // The track is 24 units larger than the bar each way, which leaves a 12 unit edge on every
    // side.
    ShellUi::Box("Track", progress, ShellUi::kCenter, {0, 0}, kBarSize + Vector2{24, 24}, ShellUi::kInk)
        ->raycastTarget = false;
    auto* fill = ShellUi::Box("Fill", progress, ShellUi::kCenter, {0, 0}, kBarSize, kProgress, "");
    fill->raycastTarget = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    panel->_fillProgress = fill;
    // The count is a placeholder: Game7Control::OnInit replaces it with the level's own goal, and
    // the clock's text likewise.
    panel->_tmpProgressValue = ShellUi::Label("tmpProgressValue", progress, "0/10", 54, ShellUi::kWhite,
                                              ShellUi::kCenter, {0, 2}, kBarSize);

    panel->m_elementAnims = {MiniGameUi::Slide(clock, {0, 400}, 0.35f),
                             MiniGameUi::Slide(progress, {0, 560}, 0.35f)};
    // Hidden once it is fully built; Game7Control::OnActive calls ActiveMe on it when play starts.
    root->gameObject()->SetActive(false);
    return panel;
}

}  // namespace Game7
