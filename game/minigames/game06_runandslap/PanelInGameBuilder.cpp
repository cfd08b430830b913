/*
 * Builds the heads-up display in code and hands back the panel with its booster. HpBar and Banner
 * make the repeated pieces, and BuildPanelInGame places them, stores them in the panel's fields
 * and sets the slide animations. The whole tree is switched off at the end, and both banners are
 * hidden separately, so showing the panel does not show them.
 */
#include "game/minigames/game06_runandslap/PanelInGameBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game06_runandslap/BoosterMoreHpIngame.h"
#include "game/minigames/game06_runandslap/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/components/AnimRedWarning.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game6 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kBar{400, 56};
constexpr Color kRed = Color::Hex(0xF2364B);

// A labelled bar in a dark box; returns the box.
engine::RectTransform* HpBar(const std::string& name, engine::RectTransform* root, Vector2 anchor, Vector2 at,
                             const std::string& label, UIHPBar*& bar, engine::Text** labelText) {
    // The box is 440 by 166: the bar's 400 by 56 plus a 20 margin at each side and room above for
    // the name.
    auto* box = ShellUi::Node(name, root, anchor, at, kBar + Vector2{40, 110});
    ShellUi::Box("Back", box, ShellUi::kCenter, {0, 0}, kBar + Vector2{40, 110},
                 ShellUi::kInk.WithAlpha(0.8f))
        ->raycastTarget = false;
    auto* text =
        ShellUi::Label("Name", box, label, 40, ShellUi::kWhite, ShellUi::kTop, {0, -34}, {kBar.x, 50});
    if (labelText) *labelText = text;
    ShellUi::Box("Track", box, ShellUi::kBottom, {0, 28 + kBar.y * 0.5f}, kBar, ShellUi::kGrey, "")
        ->raycastTarget = false;
    // The fill has the same place and size as the track and is added after it, so lowering the
    // fill amount uncovers the grey from one end.
    auto* fill =
        ShellUi::Box("Fill", box, ShellUi::kBottom, {0, 28 + kBar.y * 0.5f}, kBar, Color(0, 1, 0, 1), "");
    fill->raycastTarget = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(1.f);
    // The bar component goes back through the reference because the return value is the box, which
    // the caller needs for its slide.
    bar = box->gameObject()->AddComponent<UIHPBar>();
    bar->_fill = fill;
    return box;
}

engine::GameObject* Banner(const std::string& name, engine::RectTransform* root, float y,
                           const std::string& text, Color back) {
    auto* node = ShellUi::Node(name, root, ShellUi::kCenter, {0, y}, {760, 120});
    // The back must stay the first child: BuildPanelInGame finds the warning's image with
    // GetChild(0).
    ShellUi::Box("Back", node, ShellUi::kCenter, {0, 0}, {760, 120}, back)->raycastTarget = false;
    auto* label =
        ShellUi::Label("Text", node, text, 56, ShellUi::kWhite, ShellUi::kCenter, {0, 2}, {720, 110});
    // Text too long for the 720 by 110 label shrinks from 56 down to 30 at the least.
    label->enableAutoSizing = true;
    label->fontSizeMin = 30;
    label->fontSizeMax = 56;
    node->gameObject()->SetActive(false);
    return node->gameObject();
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    UIHPBar* player = nullptr;
    UIHPBar* enemy = nullptr;
    engine::Text* enemyName = nullptr;
    auto* playerBox = HpBar("PlayerHP", root, ShellUi::kTopLeft, {260, -150}, "YOU", player, nullptr);
    // Only the opponent's label is kept, so that its name can be replaced later; the player's box
    // passes null and keeps its text.
    auto* enemyBox = HpBar("EnemyHP", root, ShellUi::kTopRight, {-260, -150}, "RIVAL", enemy, &enemyName);
    panel->_playerHPBar = player;
    panel->_enemyHPBar = enemy;
    panel->_tmpEnemyName = enemyName;

    auto* warning = Banner("Warning", root, 640, "LOW HEALTH! GRAB CANDY", kRed);
    warning->AddComponent<AnimRedWarning>()->_img =
        warning->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    panel->_warning = warning;
    panel->_tutFight = Banner("TutFight", root, -380, "TAP FAST TO SLAP!", ShellUi::kBlue);

    parts.booster = BuildIngameBooster<BoosterMoreHpIngame>(root, "AddMoreHp", "+HP", "Heart",
                                                            ShellUi::kBottomRight, {-150, 330});

    // The offsets point to each box's own side of the screen, left for the player and right for
    // the opponent.
    panel->m_elementAnims = {MiniGameUi::Slide(playerBox, {-600, 0}, 0.35f),
                             MiniGameUi::Slide(enemyBox, {600, 0}, 0.35f)};
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game6
