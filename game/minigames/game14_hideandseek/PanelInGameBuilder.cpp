/*
 * Lays out the in-game display and returns the parts that the scene has to connect. The clock and
 * its bar share one timer node, so they slide in and are switched on together, while the hint, the
 * stick and the booster hang directly on the root. TimeBar builds the bar as a slider that only
 * displays.
 */
#include "game/minigames/game14_hideandseek/PanelInGameBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game14_hideandseek/BoosterSpeedIngame.h"
#include "game/minigames/game14_hideandseek/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game14 {

namespace {

constexpr engine::Color kTime = engine::Color::Hex(0x4CD37A);

engine::Slider* TimeBar(engine::RectTransform* parent) {
    const engine::Vector2 size{620, 28};
    // The holder and its track are 640 by 48 around a bar of 620 by 28, which leaves a border of
    // 10 on each side.
    auto* holder = ShellUi::Node("TimeBar", parent, ShellUi::kTop, {0, -290}, size + engine::Vector2{20, 20});
    ShellUi::Box("Track", holder, ShellUi::kCenter, {0, 0}, size + engine::Vector2{20, 20}, ShellUi::kInk)
        ->raycastTarget = false;
    auto* bar = ShellUi::Node("Bar", holder, ShellUi::kCenter, {0, 0}, size);
    auto* fillArea = ShellUi::Node("FillArea", bar, ShellUi::kCenter, {0, 0}, {0, size.y});
    // Anchored to the bar's full width at mid-height, so a size of 0 across means exactly as wide
    // as the bar, and only the height of 28 is fixed.
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    fillArea->SetSizeDelta({0, size.y});
    auto* fill = ShellUi::Box("Fill", fillArea, ShellUi::kCenter, {0, 0}, {0, 0}, kTime, "");
    fill->raycastTarget = false;
    fill->rectTransform()->Stretch();
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    // The slider shows its value by resizing this rectangle inside the fill area, so the fill
    // needs no code of its own.
    slider->fillRect = fill->rectTransform();
    // Display only: the player cannot drag the time, and the value changes through PanelInGame
    // alone.
    slider->SetInteractable(false);
    slider->SetValue(1);
    return slider;
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent) {
    // Comes before any box or icon is built, since those refer to sprites by name.
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    auto* timer = ShellUi::FullScreen("Timer", root);
    panel->_timeTxt =
        MiniGameUi::Clock("Clock", timer, ShellUi::kTop, {0, -160}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "TimeTxt", "00:00", 92);
    panel->_slider = TimeBar(timer);
    // This is the object SetClockTime switches on, so the clock and the bar must both stay beneath
    // it.
    panel->_timer = timer->gameObject();
    // Under the clock, so it stays clear of the stick and the booster in a short view.
    MiniGameUi::Hint("Hint", root, "HIDE BEHIND THE CRATES", 46, ShellUi::kTop, {0, -353}, {740, 70});

    parts.joystick = MiniGameUi::FloatingJoystick(root);
    parts.booster = BuildIngameBooster<BoosterSpeedIngame>(root, "IncreaseSpeed", "SPEED", "Arrow",
                                                           ShellUi::kTopRight, {-140, -570});
    panel->m_elementAnims = {MiniGameUi::Slide(timer, {0, 500}, 0.35f)};
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game14
