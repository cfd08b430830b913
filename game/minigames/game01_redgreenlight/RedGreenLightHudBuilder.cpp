/*
 * Builds the level's screens in code and returns raw pointers to the parts that still have to be
 * wired to the scene. The sprites are registered first, then one canvas receives the play display,
 * the red warning, the intro and the revive offer, in that order. UiManager is attached before the
 * screens because the builders write their objects into its fields. The play display and the
 * warning start inactive and the intro active; UiManager::btnstart later swaps the intro for the
 * play display.
 */
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/sound/SoundManager.h"
#include "game/minigames/game01_redgreenlight/BoosterSpeed.h"
#include "game/minigames/game01_redgreenlight/BoosterSpeedIngame.h"
#include "game/minigames/game01_redgreenlight/PanelBegin.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightHud.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/UIHolderBooster.h"
#include "game/shell/components/AnimRedWarning.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "game/shell/sound/Sfx.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/core/UIRoundBar.h"
#include "game/shell/ui/RoundBarBuilder.h"
#include "game/shell/ui/ShellUi.h"

namespace Game1 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kWarningSprite = "Game1RedWarning";
// Both colours are shared by the title words and the light indicators, and kRed also tints the
// warning frame, so a change here shows in each of those places.
constexpr Color kRed = Color::Hex(0xE8323C);
constexpr Color kGreen = Color::Hex(0x22C55E);

void RegisterSprites() {
    ShellUi::RegisterSprites();
    // The registry outlives one build of the level, so a replay finds the sprite here and doesn't
    // register it twice.
    if (engine::SpriteRegistry::Has(kWarningSprite)) return;
    using K = engine::SpriteShape::Kind;
    // Points are fractions of the sprite: {0, 0} to {d, 1} is a strip of full height and width d.
    // The shapes stay white so that the colour of the image showing them decides the tint.
    auto shape = [](K kind, std::vector<Vector2> points, float alpha, float radius = 0) {
        engine::SpriteShape s;
        s.kind = kind;
        s.points = std::move(points);
        s.color = Color::White().WithAlpha(alpha);
        s.radius = radius;
        return s;
    };
    // A frame that darkens towards the edges, nine-sliced around the screen.
    engine::Sprite warning;
    warning.name = kWarningSprite;
    warning.size = {128, 128};
    // The widest ring reaches 0.42 of 128, about 54 pixels, which fits inside the 56-pixel border.
    // The stretched centre therefore stays clear on a screen of any shape.
    warning.border = {56, 56, 56, 56};
    // Six frames of growing width lie on top of each other. The outer 7% is covered by all six,
    // about 1 - 0.83^6 = 0.67 opaque, while the innermost band is covered once and stays at 0.17.
    for (int k = 1; k <= 6; ++k) {
        const float d = 0.07f * static_cast<float>(k);
        const float a = 0.17f;
        warning.shapes.push_back(shape(K::Rect, {{0, 0}, {d, 1}}, a));
        warning.shapes.push_back(shape(K::Rect, {{1 - d, 0}, {1, 1}}, a));
        // The horizontal strips run only from d to 1 - d because the vertical ones already cover
        // the corners; full-width strips would darken the corners twice per frame.
        warning.shapes.push_back(shape(K::Rect, {{d, 0}, {1 - d, d}}, a));
        warning.shapes.push_back(shape(K::Rect, {{d, 1 - d}, {1 - d, 1}}, a));
    }
    engine::SpriteRegistry::Register(warning);
}

// A pill at the top right: a lamp and the name of the light.
engine::GameObject* LightIndicator(const char* name, const engine::Component* parent, const char* text, Color color) {
    const Vector2 size{470, 120};
    // Both indicators are placed at this same spot, so only one of them should be active at a
    // time.
    auto* root = ShellUi::Node(name, parent, ShellUi::kTopRight, {-270, -120}, size);
    // Same size as the face but 9 units lower and added before it, so just a darker lower edge
    // shows.
    ShellUi::Box("Lip", root, ShellUi::kCenter, {0, -9}, size, ShellUi::Darker(color))->raycastTarget = false;
    ShellUi::Box("Face", root, ShellUi::kCenter, {0, 0}, size, color)->raycastTarget = false;
    // The glow is 88 across and the lamp 62, which leaves a soft rim of 13 units.
    ShellUi::Box("Glow", root, ShellUi::kCenter, {-172, 0}, {88, 88}, Color::White().WithAlpha(0.35f), "Circle")
        ->raycastTarget = false;
    ShellUi::Box("Lamp", root, ShellUi::kCenter, {-172, 0}, {62, 62}, Color::White(), "Circle")->raycastTarget = false;
    auto* label = ShellUi::Label("Text", root, text, 62, Color::White(), ShellUi::kCenter, {50, 2}, {330, 110});
    // The longer name shrinks towards 36 to stay inside the 330-wide label instead of running out
    // of the pill.
    label->enableAutoSizing = true;
    label->fontSizeMin = 36;
    label->fontSizeMax = 62;
    return root->gameObject();
}

// Fills hud.intro and hud.tapToPlay. The doll and the cameras are set on the intro by the scene
// builder afterwards, so the intro is not complete when this returns.
void BuildIntro(RedGreenLightHud& hud, engine::RectTransform* panel) {
    auto* intro = panel->gameObject()->AddComponent<PanelBegin>();
    hud.intro = intro;

    // The whole screen is the tap area; the shop and the booster offer on it take their own taps, and
    // all of it goes away with the tap.
    auto* tap = ShellUi::FullScreen("goTap", panel);
    // Draws nothing, but gives the button a surface over the whole screen that can receive the
    // tap.
    tap->gameObject()->AddComponent<engine::Image>()->color = Color::Clear();
    hud.tapToPlay = tap->gameObject()->AddComponent<engine::Button>();
    hud.tapToPlay->onClick.Add(intro, &PanelBegin::MoveToPlay);
    intro->goTap = tap->gameObject();

    auto* prompt = ShellUi::Node("Prompt", tap, ShellUi::kBottom, {0, 250}, {760, 200});
    ShellUi::Box("Back", prompt, ShellUi::kCenter, {0, 0}, {760, 170}, ShellUi::kInk.WithAlpha(0.75f))->raycastTarget =
        false;
    ShellUi::Label("Text", prompt, "TAP TO PLAY", 96, Color::White(), ShellUi::kCenter, {0, 4}, {720, 160});
    // The prompt's pulse and the hand's movement below share the same 0.55 s, easing and endless
    // yoyo, so they keep step; change both together.
    engine::Tween::Scale(prompt->transform(), 1.08f, 0.55f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    auto* hand =
        ShellUi::Box("Hand", tap, ShellUi::kBottom, {250, 100}, {150, 150}, Color::White(), ShellUi::kHand);
    hand->raycastTarget = false;
    // Pointing at the prompt from below, never over its words.
    engine::Tween::AnchorPos(hand->rectTransform(), {234, 122}, 0.55f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    // The rules go with the prompt.
    auto* title = ShellUi::Node("Title", tap, ShellUi::kTop, {0, -770}, {960, 380});
    ShellUi::Box("Back", title, ShellUi::kCenter, {0, 0}, {920, 360}, ShellUi::kInk.WithAlpha(0.72f))->raycastTarget =
        false;
    ShellUi::Label("Red", title, "RED LIGHT", 116, kRed, ShellUi::kCenter, {0, 92}, {880, 130});
    ShellUi::Label("Green", title, "GREEN LIGHT", 116, kGreen, ShellUi::kCenter, {0, -28}, {880, 130});
    ShellUi::Label("Hint", title, "RUN ON GREEN  -  FREEZE ON RED", 44, Color::White(), ShellUi::kCenter, {0, -128},
                   {880, 70});

    // The round's levels, as every lobby shows them; hidden when play starts.
    intro->goRoundBar = RoundBarBuilder::Build(panel, ShellUi::kTop, {0, -110})->gameObject();
    intro->goRoundBar->SetName("goRoundBar");

    // The shop, to change the player's skin before the run.
    PanelShopParts shop = BuildPanelShop();
    auto* shopHolder = ShellUi::Node("Shop", tap, ShellUi::kTopRight, {-120, -330}, {200, 250});
    engine::Button* shopButton =
        ShellUi::IconButton("BtnShop", shopHolder, ShellUi::kShirt, ShellUi::kTeal, ShellUi::kTop, {0, -85}, 170);
    ShellUi::Box("ShopTag", shopHolder, ShellUi::kBottom, {0, 36}, {180, 68}, ShellUi::kInk)->raycastTarget = false;
    ShellUi::Label("ShopText", shopHolder, "SHOP", 46, Color::White(), ShellUi::kBottom, {0, 38}, {180, 68});
    // The click handler outlives this function, so it captures a Ref and resolves it at each click
    // instead of keeping the raw pointer.
    engine::Ref<PanelShop> shopPanel(shop.panel);
    shopButton->onClick.Add(intro, [shopPanel] { PanelStart::OpenShop(shopPanel.get()); });

    auto* slot = ShellUi::Node("BoosterSlot", tap, ShellUi::kBottom, {0, 540}, {900, 260});
    UIHolderBooster* holder = BuildBoosterHolder(slot);
    // The booster itself sits under the panel while its offer sits under the tap area, so hiding
    // the tap area does not deactivate the booster's object.
    auto* booster = engine::GameObject::Create("BoosterSpeed", panel->transform())->AddComponent<BoosterSpeed>();
    AddBoosterOffer(holder, booster, "SPEED +15%", "Arrow");
}

void BuildPlay(RedGreenLightHud& hud, engine::RectTransform* panel) {
    // The clock's "50" is only a first text: UiManager::Start calls ShowTime, which replaces it
    // with the real countdown.
    UiManager* ui = hud.ui;
    // The seconds left at the top left, the light at the top right: the doll stays in view between them.
    ui->timershow =
        MiniGameUi::Clock("Timer", panel, ShellUi::kTopLeft, {175, -120}, {270, 120}, 74,
                          {Color::White(), "Ring", Color::White(), "White"}, "timershow", "50", 88);

    ui->green = LightIndicator("green", panel, "GREEN LIGHT", kGreen);
    ui->red = LightIndicator("red", panel, "RED LIGHT", kRed);
    // Play opens on green, so the red pill waits hidden behind the same position.
    ui->red->SetActive(false);

    // Handed out through the hud because the player, which reads the stick, is wired by the scene
    // builder.
    hud.joystick = MiniGameUi::FloatingJoystick(panel);

    BuildIngameBooster<BoosterSpeedIngame>(panel, "IncreaseSpeed", "SPEED", "Arrow", ShellUi::kBottomRight,
                                           {-180, 560});
}

}  // namespace

RedGreenLightHud BuildRedGreenLightHud() {
    RegisterSprites();
    RedGreenLightHud hud;
    auto* canvas = BuildLevelCanvas();
    hud.ui = canvas->gameObject()->AddComponent<UiManager>();

    auto* play = ShellUi::FullScreen("gameplaypanel", canvas);
    hud.ui->gameplaypanel = play->gameObject();
    BuildPlay(hud, play);
    play->gameObject()->SetActive(false);

    auto* warning = ShellUi::FullScreen("_redWarning", canvas);
    auto* vignette = warning->gameObject()->AddComponent<engine::Image>();
    vignette->sprite = kWarningSprite;
    vignette->type = engine::Image::Type::Sliced;
    vignette->color = kRed;
    // The frame covers the whole screen, so as a raycast target it would take the touches meant
    // for the joystick.
    vignette->raycastTarget = false;
    warning->gameObject()->AddComponent<AnimRedWarning>()->_img = vignette;
    hud.ui->_redWarning = warning->gameObject();
    warning->gameObject()->SetActive(false);

    auto* intro = ShellUi::FullScreen("startpanel", canvas);
    hud.ui->startpanel = intro->gameObject();
    BuildIntro(hud, intro);

    hud.revive = BuildReviveOffer(canvas);
    return hud;
}

}  // namespace Game1
