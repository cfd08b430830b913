#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The shell's look and the few shapes its panel builders are made of. Sizes are canvas units of the
// 1080 x 1920 reference; positions are relative to an anchor point of the parent, pivot at the centre.
class ShellUi {
public:
    // Bold flat colours.
    static constexpr engine::Color kGreen = engine::Color::Hex(0x2ECC71);
    static constexpr engine::Color kGreenDark = engine::Color::Hex(0x1E9E55);
    static constexpr engine::Color kPink = engine::Color::Hex(0xF0437E);
    static constexpr engine::Color kTeal = engine::Color::Hex(0x15B8A6);
    static constexpr engine::Color kYellow = engine::Color::Hex(0xFFC93C);
    static constexpr engine::Color kBlue = engine::Color::Hex(0x3D8BFD);
    static constexpr engine::Color kGrey = engine::Color::Hex(0x9AA5B1);
    static constexpr engine::Color kInk = engine::Color::Hex(0x1F2430);
    static constexpr engine::Color kCard = engine::Color::Hex(0xFDFBF7);
    static constexpr engine::Color kWhite = engine::Color::White();
    static constexpr engine::Color kDim = engine::Color(0.05f, 0.06f, 0.1f, 0.72f);

    // Anchor points.
    static constexpr engine::Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCenter{0.5f, 0.5f},
        kBottom{0.5f, 0}, kBottomLeft{0, 0}, kBottomRight{1, 0};

    // The sprites below, registered once.
    static void RegisterSprites();
    static constexpr const char* kSwitchOn = "ShellSwitchOn";
    static constexpr const char* kSwitchOff = "ShellSwitchOff";
    static constexpr const char* kSpeaker = "ShellSpeaker";
    static constexpr const char* kNote = "ShellNote";
    static constexpr const char* kPhone = "ShellPhone";
    static constexpr const char* kShirt = "ShellShirt";
    static constexpr const char* kNoAds = "ShellNoAds";
    static constexpr const char* kHand = "ShellHand";

    static engine::RectTransform* Node(const std::string& name, const engine::Component* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    // Fills the parent.
    static engine::RectTransform* FullScreen(const std::string& name, const engine::Component* parent);
    // A flat box; rounded (nine-sliced) unless another sprite is named.
    static engine::Image* Box(const std::string& name, const engine::Component* parent,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              engine::Color color, const std::string& sprite = "RoundedRect");
    // Centred bold text that takes no touches.
    static engine::Text* Label(const std::string& name, const engine::Component* parent,
                               const std::string& text, float fontSize, engine::Color color,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    // A rounded button with a darker lip under it and a label; the button sits on a holder object
    // (the one to animate) above its "Lip" and "Face".
    static engine::Button* TextButton(const std::string& name, const engine::Component* parent,
                                      const std::string& text, engine::Color color, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, float fontSize = 96);
    // A round button with an icon sprite in it.
    static engine::Button* IconButton(const std::string& name, const engine::Component* parent,
                                      const std::string& icon, engine::Color color, engine::Vector2 anchor,
                                      engine::Vector2 position, float diameter);

    static engine::Color Darker(engine::Color c, float by = 0.72f) {
        return {c.r * by, c.g * by, c.b * by, c.a};
    }
};
