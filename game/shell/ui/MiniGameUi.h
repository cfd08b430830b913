#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIMove;

namespace engine {
class Joystick;
}

// Pieces that the mini-games' panels share, in the shell's look (canvas units of the 1080 x 1920
// reference, positions relative to an anchor point of the parent).
class MiniGameUi {
public:
    // The round and level being played: a box with the round-level text on it.
    static engine::RectTransform* RoundLevel(const std::string& name, const engine::Component* parent,
                                             engine::Vector2 anchor, engine::Vector2 position,
                                             engine::Vector2 size, engine::Color back, float fontSize);

    struct ClockLook {
        engine::Color dial;
        std::string dialSprite;
        engine::Color hand;
        std::string handSprite;
    };
    // A clock: a dark box, a dial with its hand at the left, the time beside it; returns the time's text.
    static engine::Text* Clock(const std::string& name, const engine::Component* parent,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                               float dialDiameter, const ClockLook& look, const std::string& labelName,
                               const std::string& text, float fontSize);

    // A line of advice on a dim box, readable over a light floor as over a dark one; returns the box.
    static engine::RectTransform* Hint(const std::string& name, const engine::Component* parent,
                                       const std::string& text, float fontSize, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    // A floating stick: a finger anywhere on the lower part of the screen takes it.
    static engine::Joystick* FloatingJoystick(const engine::Component* parent);

    // Slides the element in from `from` (an offset) when its panel shows, and back out when it hides.
    static UIMove* Slide(engine::RectTransform* element, engine::Vector2 from, float duration);
};
