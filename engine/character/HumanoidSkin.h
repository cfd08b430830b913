#pragma once

#include <memory>
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {

class Texture;

// Which body pieces take the second colour.
enum class SkinPattern { Plain, Sleeves, Stripes, Vest, Overalls, Shorts, Belt, Hood, Tracksuit, Split, Robot, Monitor };
enum class HatKind { None, Cap, Beanie, TopHat, Headband, Crown, Horns, Antenna, PartyCone };
// The symbol on a guard's mask.
enum class GuardMark { Circle, Cross, Square, Triangle };

// Renderers of one dressed model; each draws one mesh in one material.
enum class BodyPart { Primary, Secondary, Skin, Shoes, Eyes, Number, Mask, Hat };
inline constexpr int kBodyPartCount = 8;
const char* BodyPartName(BodyPart part);

// The look of one model: colours, a two-tone pattern and its attachments.
struct HumanoidSkin {
    std::string name;
    Color primary;
    Color secondary;
    SkinPattern pattern = SkinPattern::Plain;
    HatKind hat = HatKind::None;
    Color hatColor = Color::Black();
    Color skinTone = Color::Hex(0xF1C7A5);
    Color shoes = Color::Hex(0x2A2A2A);
    Color eyes = Color::Hex(0x1A1A1A);
    bool glowingEyes = false;
    int number = -1;  // printed on the chest when 0 or more
    bool masked = false;
    GuardMark mark = GuardMark::Circle;

    bool Has(BodyPart part) const;
};

// Kinds of looks a humanoid can wear, each with its own numbered table of skins.
enum class HumanoidLook { Player, Guard };

class HumanoidSkins {
public:
    static constexpr int kPlayerSkinCount = 21;
    static constexpr int kGuardSkinCount = 4;

    static int Count(HumanoidLook look) { return look == HumanoidLook::Player ? kPlayerSkinCount : kGuardSkinCount; }
    // Null outside the table.
    static const HumanoidSkin* Find(HumanoidLook look, int index);
    static const HumanoidSkin& Player(int index);  // clamped into the table
    static const HumanoidSkin& Guard(GuardMark mark);

    // Black digits on white, for the chest patch.
    static std::shared_ptr<Texture> NumberTexture(int number);
    // A white symbol on black, for the guard's mask.
    static std::shared_ptr<Texture> MarkTexture(GuardMark mark);
};

}  // namespace engine
