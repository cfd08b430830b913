/*
 * Builds the in-game panel from code and returns the parts a caller may need. Sprites are
 * registered first, then the clock, the power bar, the booster and the warning are laid out, and
 * the finished parts are wired into PanelInGame and UIPowerBar2. Positions along the bar come from
 * fractions of its width, so the green band and its two arrows agree for any bandMin and bandMax.
 */
#include "game/minigames/game05_tugofwar/PanelInGameBuilder.h"

#include <tuple>

#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game05_tugofwar/BoosterMorePowerIngame.h"
#include "game/minigames/game05_tugofwar/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/components/AnimRedWarning.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game5 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kBarSize{860, 84};
constexpr Color kRed = Color::Hex(0xF2364B);
constexpr Color kBand = Color::Hex(0x2ECC71);
constexpr Color kPower = Color::Hex(0xFFC93C);
constexpr const char* kBolt = kBoltSprite;
constexpr const char* kFrame = "Game5Frame";

// A band round the edge, solid outside and fainter inside, nine-sliced so it keeps its width.
engine::Sprite FrameSprite() {
    using K = engine::SpriteShape::Kind;
    engine::Sprite s;
    s.name = kFrame;
    s.size = {128, 128};
    // The bands end at 0.31 of 128, about 39.7, just inside the 40 border; a wider band would run
    // into the part that stretches.
    s.border = {40, 40, 40, 40};
    const float a = 0.14f, b = 0.31f;
    // Two rings that meet at a: the solid one from 0 to 0.14, the faint one from 0.14 to 0.31.
    for (auto [lo, hi, alpha] : {std::tuple{0.f, a, 1.f}, std::tuple{a, b, 0.4f}}) {
        const engine::Color c = engine::Color::White().WithAlpha(alpha);
        // The first two strips take the corners and the side strips fill only the space between
        // them. For the faint ring they run from 0.31 to 0.69, so no corner is painted twice and
        // made more solid.
        s.shapes.push_back({K::Rect, {{lo, lo}, {1 - lo, hi}}, 0, 0, c});
        s.shapes.push_back({K::Rect, {{lo, 1 - hi}, {1 - lo, 1 - lo}}, 0, 0, c});
        s.shapes.push_back({K::Rect, {{lo, hi}, {hi, 1 - hi}}, 0, 0, c});
        s.shapes.push_back({K::Rect, {{1 - hi, hi}, {1 - lo, 1 - hi}}, 0, 0, c});
    }
    return s;
}

// The checks let the panel be built again without registering a name twice.
void RegisterSprites() {
    if (!engine::SpriteRegistry::Has(kBolt))
        engine::SpriteRegistry::Register(engine::SpriteRegistry::Polygon(
            kBolt, {{0.62f, 0.97f}, {0.2f, 0.45f}, {0.47f, 0.45f}, {0.36f, 0.03f}, {0.8f, 0.58f}, {0.53f, 0.58f}}));
    if (!engine::SpriteRegistry::Has(kFrame)) engine::SpriteRegistry::Register(FrameSprite());
}

engine::RectTransform* Arrow(const char* name, engine::RectTransform* bar, float value) {
    // Pointing down at the bar from above it.
    auto* arrow = ShellUi::Node(name, bar, ShellUi::kCenter, {(value - 0.5f) * kBarSize.x, 0}, {10, 10});
    // The tip is centred 92 up and 62 high, so it reaches down to 61, just clear of the track,
    // whose edge is at (84 + 32) / 2 = 58.
    auto* tip = ShellUi::Box("Tip", arrow, ShellUi::kCenter, {0, 92}, {74, 62}, ShellUi::kWhite, "Triangle");
    tip->raycastTarget = false;
    tip->transform()->SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

engine::GameObject* Warning(engine::RectTransform* root) {
    auto* warning = ShellUi::FullScreen("Warning", root);
    // A red frame round the screen that blinks, and a steady call to tap.
    auto* frame = ShellUi::Box("Frame", warning, ShellUi::kCenter, {0, 0}, {0, 0}, kRed.WithAlpha(0.9f), kFrame);
    frame->type = engine::Image::Type::Sliced;
    frame->fillCenter = false;  // the sprite's middle is clear
    // The frame covers the whole screen, so it must not catch touches meant for the booster.
    frame->raycastTarget = false;
    // Replaces the zero size given above with that of the whole screen.
    frame->rectTransform()->Stretch();
    frame->gameObject()->AddComponent<AnimRedWarning>()->_img = frame;
    // Narrow enough to leave the booster beside the clock free.
    auto* call = ShellUi::Node("Call", warning, ShellUi::kTop, {0, -330}, {500, 120});
    ShellUi::Box("Back", call, ShellUi::kCenter, {0, 0}, {500, 120}, kRed)->raycastTarget = false;
    auto* text =
        ShellUi::Label("Text", call, "TAP FASTER!", 76, ShellUi::kWhite, ShellUi::kCenter, {0, 2}, {480, 110});
    text->enableAutoSizing = true;
    text->fontSizeMin = 48;
    text->fontSizeMax = 76;
    // Hidden until PanelInGame::SetActiveWarning shows the frame and the call together.
    warning->gameObject()->SetActive(false);
    return warning->gameObject();
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent, float bandMin, float bandMax) {
    ShellUi::RegisterSprites();
    RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    // The clock.
    parts.clock =
        MiniGameUi::Clock("Clock", root, ShellUi::kTop, {0, -150}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpTimeCounter", "45:0", 92);
    // The text's parent is what slides in, so all that hangs under it moves along with the digits.
    auto* clock = parts.clock->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
    panel->_tmpTimeCounter = parts.clock;

    // The power bar: the band in green on a dark track, the power a yellow strip with a white needle.
    auto* holder = ShellUi::Node("Power", root, ShellUi::kBottom, {0, 250}, {kBarSize.x + 60, 340});
    auto* hint = ShellUi::Label("Hint", holder, "TAP TO KEEP THE NEEDLE IN THE GREEN", 44, ShellUi::kWhite,
                                ShellUi::kBottom, {0, 26}, {kBarSize.x + 40, 60});
    hint->enableAutoSizing = true;
    hint->fontSizeMin = 24;
    hint->fontSizeMax = 44;
    ShellUi::Box("HintBack", holder, ShellUi::kBottom, {0, 26}, {kBarSize.x + 40, 70}, ShellUi::kInk.WithAlpha(0.55f))
        ->raycastTarget = false;
    // Later siblings draw on top, and the backing was made after the label, so the label has to
    // move in front of it.
    hint->transform()->SetAsLastSibling();
    ShellUi::Box("Track", holder, ShellUi::kCenter, {0, 0}, kBarSize + Vector2{32, 32}, ShellUi::kInk)->raycastTarget =
        false;
    auto* bar = ShellUi::Node("PowerBar", holder, ShellUi::kCenter, {0, 0}, kBarSize);
    // The band's centre is the middle of its two ends: 0.5 to 0.75 gives x = 0.125 * 860 = 107.5
    // and a width of 215, so its edges lie at 0 and 215, right under the arrows.
    ShellUi::Box("Band", bar, ShellUi::kCenter, {((bandMin + bandMax) * 0.5f - 0.5f) * kBarSize.x, 0},
                 {(bandMax - bandMin) * kBarSize.x, kBarSize.y}, kBand, "")
        ->raycastTarget = false;
    auto* fillArea = ShellUi::Node("FillArea", bar, ShellUi::kCenter, {0, 0}, {0, 30});
    // With the anchors spread over the bar's width the size is counted from that span: 0 keeps the
    // full width, and 30 is the height of the strip.
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    fillArea->SetSizeDelta({0, 30});
    auto* fill = ShellUi::Box("Fill", fillArea, ShellUi::kCenter, {0, 0}, {0, 0}, kPower, "");
    fill->raycastTarget = false;
    fill->rectTransform()->Stretch();
    auto* handleArea = ShellUi::FullScreen("HandleArea", bar);
    auto* handle = ShellUi::Node("Handle", handleArea, ShellUi::kCenter, {0, 0}, {26, 128});
    handle->SetAnchors({0, 0}, {0, 1});
    // Anchored over the bar's height, so 48 is added to its 84 and makes 132.
    handle->SetSizeDelta({26, 48});
    // The outline is 14 larger than the needle both ways, which leaves a dark rim of 7 on each
    // side.
    ShellUi::Box("Outline", handle, ShellUi::kCenter, {0, 0}, {38, 144}, ShellUi::kInk)->raycastTarget = false;
    ShellUi::Box("Needle", handle, ShellUi::kCenter, {0, 0}, {24, 130}, ShellUi::kWhite)->raycastTarget = false;

    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle;
    // For display only: the power comes from UIPowerBar2, and a drag must not change it.
    slider->SetInteractable(false);
    slider->SetValue(0);
    parts.slider = slider;

    auto* power = bar->gameObject()->AddComponent<UIPowerBar2>();
    power->_slider = slider;
    power->_leftArrow = Arrow("LeftArrow", bar, bandMin);
    power->_rightArrow = Arrow("RightArrow", bar, bandMax);
    // Only this bar is built; _uIPowerBar is left unset here.
    panel->_uIPowerBar2 = power;
    parts.powerBar = power;

    parts.booster = BuildIngameBooster<BoosterMorePowerIngame>(root, "AddMorePower", "POWER", kBolt,
                                                               ShellUi::kTopRight, {-140, -200});

    parts.warning = Warning(root);
    panel->_warningObject = parts.warning;

    // The clock's offset points up and the bar's down, each towards its own edge of the screen.
    // The booster and the warning are not in this list.
    panel->m_elementAnims = {MiniGameUi::Slide(clock, {0, 400}, 0.35f),
                             MiniGameUi::Slide(holder, {0, -700}, 0.35f)};
    // Stays hidden until Game5Control::OnActive calls ActiveMe.
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game5
