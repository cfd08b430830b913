/*
 * Assembles the mini-games' shared panel pieces from ShellUi nodes, boxes and labels, and attaches
 * the component that drives a piece where it needs one. Labels shrink between a fraction of the
 * asked font size and the full size, so a long text stays in its box. Backgrounds give up their
 * raycasts so that they don't take touches meant for what lies behind them. A piece has to be at
 * its final position before it goes to Slide, which reads that position once.
 */
#include "game/shell/ui/MiniGameUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/core/UIRoundLevel.h"
#include "game/core/panels/UIMove.h"
#include "game/shell/ui/ShellUi.h"

engine::RectTransform* MiniGameUi::RoundLevel(const std::string& name, const engine::Component* parent,
                                              engine::Vector2 anchor, engine::Vector2 position,
                                              engine::Vector2 size, engine::Color back, float fontSize) {
    auto* round = ShellUi::Node(name, parent, anchor, position, size);
    ShellUi::Box("Back", round, ShellUi::kCenter, {0, 0}, size, back)->raycastTarget = false;
    auto* label = ShellUi::Label("Text", round, "", fontSize, ShellUi::kWhite, ShellUi::kCenter, {0, 2},
                                 {size.x - 20, size.y - 8});
    label->enableAutoSizing = true;
    label->fontSizeMin = fontSize * 0.5f;
    label->fontSizeMax = fontSize;
    // The label starts empty; UIRoundLevel gets it here as the text to fill.
    label->gameObject()->AddComponent<UIRoundLevel>()->_tmp = label;
    return round;
}

engine::Text* MiniGameUi::Clock(const std::string& name, const engine::Component* parent,
                                engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                float dialDiameter, const ClockLook& look, const std::string& labelName,
                                const std::string& text, float fontSize) {
    auto* clock = ShellUi::Node(name, parent, anchor, position, size);
    ShellUi::Box("Back", clock, ShellUi::kCenter, {0, 0}, size, ShellUi::kInk.WithAlpha(0.82f))
        ->raycastTarget = false;
    // The dial sits 20 units in from the box's left edge. With a box 300 wide and a dial of 100,
    // dialX is -150 + 50 + 20 = -80.
    const float dialX = -size.x * 0.5f + dialDiameter * 0.5f + 20.f;
    ShellUi::Box("Dial", clock, ShellUi::kCenter, {dialX, 0}, {dialDiameter, dialDiameter}, look.dial,
                 look.dialSprite)
        ->raycastTarget = false;
    // The hand's size follows the dial but its lift of 12 does not: on a dial of 100 it is 41
    // tall, reaching from 8.5 below the centre to 32.5 above it.
    ShellUi::Box("Hand", clock, ShellUi::kCenter, {dialX, 12}, {dialDiameter * 0.11f, dialDiameter * 0.41f},
                 look.hand, look.handSprite)
        ->raycastTarget = false;
    // From the dial's right edge to a margin before the box's.
    const float left = dialX + dialDiameter * 0.5f, right = size.x * 0.5f - 20.f;
    // For the same box of 300 and dial of 100, left is -30 and right is 130, so the label is 160
    // wide and centred at 50.
    auto* label = ShellUi::Label(labelName, clock, text, fontSize, ShellUi::kWhite, ShellUi::kCenter,
                                 {(left + right) * 0.5f, 2}, {right - left, size.y - 10});
    // Wide digits shrink rather than run over the dial.
    label->enableAutoSizing = true;
    label->fontSizeMin = fontSize * 0.7f;
    label->fontSizeMax = fontSize;
    return label;
}

engine::RectTransform* MiniGameUi::Hint(const std::string& name, const engine::Component* parent,
                                        const std::string& text, float fontSize, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size) {
    auto* back = ShellUi::Box(name, parent, anchor, position, size, ShellUi::kInk.WithAlpha(0.7f));
    back->raycastTarget = false;
    auto* label = ShellUi::Label("Text", back, text, fontSize, ShellUi::kWhite, ShellUi::kCenter, {0, 2},
                                 {size.x - 40, size.y - 10});
    label->enableAutoSizing = true;
    label->fontSizeMin = fontSize * 0.6f;
    label->fontSizeMax = fontSize;
    return back->rectTransform();
}

UIMove* MiniGameUi::Slide(engine::RectTransform* element, engine::Vector2 from, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIMove>();
    // The current position becomes the shown one, so moving the element later does not move the
    // slide. Shown at {0, -100} with `from` {0, 200}, it hides at {0, 100}.
    anim->_showPos = element->anchoredPosition3D();
    anim->_hidePos = anim->_showPos + engine::Vector3(from.x, from.y, 0);
    anim->_ease = engine::Ease::OutCubic;
    anim->m_duration = duration;
    return anim;
}

engine::Joystick* MiniGameUi::FloatingJoystick(const engine::Component* parent) {
    auto* area = ShellUi::Node("JoystickArea", parent, ShellUi::kBottom, {0, 560}, {1080, 1120});
    // The invisible image gives the area something for a touch to hit. The visible parts below
    // turn their raycasts off, so a touch on them still reaches the area, which carries the
    // Joystick.
    area->gameObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();
    auto* base = ShellUi::Box("Background", area, ShellUi::kBottom, {0, 230}, {300, 300},
                              ShellUi::kInk.WithAlpha(0.22f), "Circle");
    base->raycastTarget = false;
    ShellUi::Box("Rim", base, ShellUi::kCenter, {0, 0}, {300, 300}, engine::Color::White().WithAlpha(0.7f),
                 "Ring")
        ->raycastTarget = false;
    auto* handle = ShellUi::Box("Handle", base, ShellUi::kCenter, {0, 0}, {130, 130},
                                engine::Color::White().WithAlpha(0.92f), "Circle");
    handle->raycastTarget = false;
    auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
    stick->background = base->rectTransform();
    stick->handle = handle->rectTransform();
    // Full range is 1 and the inner tenth is the dead zone, so a slight tremble of the finger does
    // not count as a move.
    stick->handleRange = 1.f;
    stick->deadZone = 0.1f;
    stick->floating = true;
    return stick;
}
