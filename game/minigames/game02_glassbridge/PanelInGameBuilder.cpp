/*
 * Assembles the display shown during play and returns its parts, so that the scene builder can
 * wire them up. The same objects are also stored in the PanelInGame component, which later changes
 * the text and toggles the hints. Sprites are registered first, since widgets refer to them by
 * name. The tutorial, the hand and finally the whole panel are left inactive, to be shown when
 * play calls for them.
 */
#include "game/minigames/game02_glassbridge/PanelInGameBuilder.h"

#include "engine/tween/Tween.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiTweens.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game02_glassbridge/BoosterMagicStepIngame.h"
#include "game/minigames/game02_glassbridge/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game2 {

void RegisterMagicSprite() {
    // Both the scene builder and BuildPanelInGame call this, so a second call must leave the
    // registered icon alone.
    if (engine::SpriteRegistry::Has(kMagicSprite)) return;
    // The outline alternates between tips 0.47 from the centre (0.5, 0.5) and inner corners 0.1
    // off it on both axes, going round in order. Swapping two points would make the edges cross.
    engine::SpriteRegistry::Register(engine::SpriteRegistry::Polygon(kMagicSprite, {{0.5f, 0.97f},
                                                                                    {0.6f, 0.6f},
                                                                                    {0.97f, 0.5f},
                                                                                    {0.6f, 0.4f},
                                                                                    {0.5f, 0.03f},
                                                                                    {0.4f, 0.4f},
                                                                                    {0.03f, 0.5f},
                                                                                    {0.4f, 0.6f}}));
}

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    ShellUi::RegisterSprites();
    RegisterMagicSprite();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    parts.countdown =
        MiniGameUi::Clock("Clock", root, ShellUi::kTop, {0, -150}, {330, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpCountDown", "", 96);
    panel->_tmpCountDown = parts.countdown;
    // Clock returns the text, not its frame. The slide below has to move both, so this takes the
    // parent; it relies on the text sitting directly under the frame.
    auto* clock = parts.countdown->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();

    // The call that goes with the first row.
    auto* tut = ShellUi::Node("Tutorial", root, ShellUi::kBottom, {0, 330}, {900, 120});
    // The backing takes no pointer hits, so it does not block what lies beneath it.
    ShellUi::Box("Back", tut, ShellUi::kCenter, {0, 0}, {900, 120}, ShellUi::kInk.WithAlpha(0.75f))
        ->raycastTarget = false;
    ShellUi::Label("Text", tut, "TAP THE GLASS THAT LIT UP", 56, ShellUi::kWhite, ShellUi::kCenter, {0, 2},
                   {860, 110});
    tut->gameObject()->SetActive(false);
    parts.tutorial = tut->gameObject();
    panel->_tutObject = tut->gameObject();

    // A hand under the middle glass of a row of three, tapping.
    auto* hand = ShellUi::Box("MidHandTut", root, ShellUi::kCenter, {70, -120}, {150, 150}, ShellUi::kWhite,
                              ShellUi::kHand);
    hand->raycastTarget = false;
    // Moves up 30 units and back, 0.45 s each way, so one tap lasts 0.9 s. The -1 repeats it
    // without end, so showing the hand later needs no new tween.
    engine::Tween::AnchorPos(hand->rectTransform(), {70, -90}, 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    hand->gameObject()->SetActive(false);
    parts.middleHand = hand->gameObject();
    panel->_midHandTut = hand->gameObject();

    parts.booster = BuildIngameBooster<BoosterMagicStepIngame>(root, "AddMagicStep", "MAGIC", kMagicSprite,
                                                               ShellUi::kTopRight, {-160, -370});

    panel->m_elementAnims = {MiniGameUi::Slide(clock, {0, 400}, 0.35f)};
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game2
