/*
 * Supplies the looks of humanoid models and draws the small textures that go with them. Two
 * tables, one for players and one for guards, are built on first use and then handed out by
 * reference or pointer, so callers share the same entries for the rest of the run. Number and mark
 * textures are painted pixel by pixel into a new texture on each call, so a caller that needs one
 * repeatedly should keep it.
 */
#include "engine/character/HumanoidSkin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/mesh/Texture.h"

namespace engine {

namespace {

// Fields without a parameter, such as skin tone, shoes, eyes and mask, keep the defaults of
// HumanoidSkin. A number of -1 leaves the chest blank.
HumanoidSkin Make(const char* name, unsigned primary, unsigned secondary, SkinPattern pattern, HatKind hat = HatKind::None,
                  unsigned hatColor = 0x000000, int number = -1) {
    HumanoidSkin s;
    s.name = name;
    s.primary = Color::Hex(primary);
    s.secondary = Color::Hex(secondary);
    s.pattern = pattern;
    s.hat = hat;
    s.hatColor = Color::Hex(hatColor);
    s.number = number;
    return s;
}

// Works on its own copy and replaces just the skin tone and the eyes, so clothes, hat and number
// pass through as given.
HumanoidSkin Scary(HumanoidSkin s) {
    s.skinTone = Color::Hex(0x8FA08A);
    s.eyes = Color::Hex(0xFF2020);
    s.glowingEyes = true;
    return s;
}

// A skin's position here is the index that Find and Player take, so reordering rows changes which
// look an index selects. The row count is tied to kPlayerSkinCount: with a larger constant the
// extra entries would be default skins without a name.
const std::array<HumanoidSkin, HumanoidSkins::kPlayerSkinCount>& PlayerTable() {
    static const std::array<HumanoidSkin, HumanoidSkins::kPlayerSkinCount> table = [] {
        std::array<HumanoidSkin, HumanoidSkins::kPlayerSkinCount> t{
            Make("yellow", 0xF5C518, 0xFFFFFF, SkinPattern::Stripes),
            Make("black", 0x222222, 0xE0E0E0, SkinPattern::Tracksuit, HatKind::Beanie, 0x3A3A3A),
            Make("blue", 0x2E6FE0, 0xFFFFFF, SkinPattern::Vest, HatKind::Cap, 0xFFFFFF, 12),
            Make("brown", 0x8B5A2B, 0xD2B48C, SkinPattern::Overalls, HatKind::TopHat, 0x3B2A1A),
            Make("gray", 0x8A8A8A, 0x505050, SkinPattern::Sleeves, HatKind::Headband, 0xDD3333),
            Make("green", 0x2E9E5B, 0xFFFFFF, SkinPattern::Tracksuit, HatKind::None, 0, 67),
            Make("orange", 0xF57C1F, 0x202020, SkinPattern::Belt, HatKind::Cap, 0x202020),
            Make("pink", 0xF06BA8, 0xB0305F, SkinPattern::Hood),
            Make("purple", 0x7B3FB5, 0xC8A2F0, SkinPattern::Shorts, HatKind::Beanie, 0xC8A2F0),
            Make("red", 0xD62828, 0x1A1A1A, SkinPattern::Stripes, HatKind::Headband, 0x1A1A1A),
            Make("sky blue", 0x6EC6F0, 0xFFFFFF, SkinPattern::Sleeves, HatKind::Cap, 0x2E6FE0, 7),
            Make("white", 0xF5F5F5, 0xD62828, SkinPattern::Split, HatKind::None, 0, 23),
            Make("teal and coral", 0x1FA39A, 0xFF7F6A, SkinPattern::Hood, HatKind::Crown, 0xF5C518),
            Make("robot", 0xA0A8B0, 0x30D0E0, SkinPattern::Robot, HatKind::Antenna, 0x30D0E0),
            Make("mustard", 0xC8A000, 0x7A1F2B, SkinPattern::Overalls, HatKind::PartyCone, 0x7A1F2B),
            Make("monitor", 0x3A3F48, 0x9AA0A8, SkinPattern::Monitor),
            Scary(Make("purple fiend", 0x4B1C6E, 0x111111, SkinPattern::Hood, HatKind::Horns, 0x111111)),
            Scary(Make("mustard fiend", 0x6B5A10, 0x2A0A0A, SkinPattern::Overalls, HatKind::Horns, 0x2A0A0A)),
            Scary(Make("red fiend", 0x8B0000, 0x000000, SkinPattern::Split, HatKind::Horns, 0x000000)),
            Scary(Make("yellow fiend", 0xA08010, 0x202020, SkinPattern::Stripes, HatKind::Horns, 0x202020)),
            Scary(Make("blue fiend", 0x2F6A88, 0x0A0A0A, SkinPattern::Tracksuit, HatKind::Horns, 0x0A0A0A, 13)),
        };
        // Entries 13 (robot) and 15 (monitor) get their face colours by position, since Make takes
        // none. A row inserted above them would move these colours onto other skins.
        t[13].skinTone = Color::Hex(0xC0C8D0);
        t[13].eyes = Color::Hex(0x30D0E0);
        t[13].glowingEyes = true;
        t[15].skinTone = Color::Hex(0x2A2E35);
        t[15].eyes = Color::Hex(0x4FA8FF);
        t[15].glowingEyes = true;
        return t;
    }();
    return table;
}

const std::array<HumanoidSkin, HumanoidSkins::kGuardSkinCount>& GuardTable() {
    static const std::array<HumanoidSkin, HumanoidSkins::kGuardSkinCount> table = [] {
        std::array<HumanoidSkin, HumanoidSkins::kGuardSkinCount> t;
        const char* names[] = {"guard circle", "guard cross", "guard square", "guard triangle"};
        // The loop index serves as name index, table slot and GuardMark value at once, so the
        // names must follow the enum's order: circle, cross, square, triangle.
        for (int i = 0; i < HumanoidSkins::kGuardSkinCount; ++i) {
            HumanoidSkin s = Make(names[i], 0xE8407A, 0xC8306A, SkinPattern::Hood);
            s.masked = true;
            s.mark = static_cast<GuardMark>(i);
            s.shoes = Color::Hex(0x111111);
            t[static_cast<std::size_t>(i)] = s;
        }
        return t;
    }();
    return table;
}

// Seven-segment digits: segments a..g as bits 0..6.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The upper bounds are exclusive: x0 = 15 and x1 = 29 fill 14 columns. An empty or reversed range
// paints nothing.
void FillRect(Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) t.SetPixel(x, y, c);
}

// The point (x, y) is the lower left corner, as rows run upwards. The digit indexes the segment
// table directly and has to be 0 to 9. For example, 1 has the bits 0x06, so only b and c are
// drawn, which together form the right edge.
void DrawDigit(Texture& t, int digit, int x, int y, int w, int h, int stroke, const Color& c) {
    const unsigned bits = kSegments[digit];
    const int mid = y + h / 2;
    if (bits & 1) FillRect(t, x, y + h - stroke, x + w, y + h, c);                 // a: top
    if (bits & 2) FillRect(t, x + w - stroke, mid, x + w, y + h, c);               // b: top right
    // The lower strokes reach half a stroke above the middle and the upper ones start at it, so
    // the two overlap and a vertical edge has no gap. With y = 9, h = 30 and stroke = 4, the
    // middle is 24, c covers rows 9 to 25 and b rows 24 to 38.
    if (bits & 4) FillRect(t, x + w - stroke, y, x + w, mid + stroke / 2, c);      // c: bottom right
    if (bits & 8) FillRect(t, x, y, x + w, y + stroke, c);                         // d: bottom
    if (bits & 16) FillRect(t, x, y, x + stroke, mid + stroke / 2, c);             // e: bottom left
    if (bits & 32) FillRect(t, x, mid, x + stroke, y + h, c);                      // f: top left
    if (bits & 64) FillRect(t, x, mid - stroke / 2, x + w, mid + stroke / 2, c);   // g: middle
}

}  // namespace

const char* BodyPartName(BodyPart part) {
    static const char* names[kBodyPartCount] = {"Primary", "Secondary", "Skin", "Shoes", "Eyes", "Number", "Mask", "Hat"};
    return names[static_cast<int>(part)];
}

// Parts without a case of their own belong to every skin. The second colour is absent only for the
// Plain pattern, and number 0 counts as a printed number.
bool HumanoidSkin::Has(BodyPart part) const {
    switch (part) {
        case BodyPart::Number: return number >= 0;
        case BodyPart::Mask: return masked;
        case BodyPart::Hat: return hat != HatKind::None;
        case BodyPart::Secondary: return pattern != SkinPattern::Plain;
        default: return true;
    }
}

const HumanoidSkin* HumanoidSkins::Find(HumanoidLook look, int index) {
    // The range check comes before the table access, so a negative or too large index gives null
    // instead of reading outside the array.
    if (index < 0 || index >= Count(look)) return nullptr;
    return look == HumanoidLook::Player ? &PlayerTable()[static_cast<std::size_t>(index)]
                                        : &GuardTable()[static_cast<std::size_t>(index)];
}

const HumanoidSkin& HumanoidSkins::Player(int index) {
    // Unlike Find, this yields a skin for any index: -1 gives the first entry and 50 the last,
    // number 20.
    return PlayerTable()[static_cast<std::size_t>(std::clamp(index, 0, kPlayerSkinCount - 1))];
}

const HumanoidSkin& HumanoidSkins::Guard(GuardMark mark) { return GuardTable()[static_cast<std::size_t>(mark)]; }

std::shared_ptr<Texture> HumanoidSkins::NumberTexture(int number) {
    // Clamping rules out a minus sign, which DrawDigit could not draw, and limits the text to
    // three digits. Those take 3 * 14 + 2 * 5 = 52 of the 64 columns.
    const std::string text = std::to_string(std::clamp(number, 0, 999));
    auto t = Texture::Create(64, 48, "Number " + text);
    t->Fill(Color::White());
    const int n = static_cast<int>(text.size());
    const int w = 14, gap = 5, h = 30, stroke = 4;
    // Centres the row of digits. For 12 the width is 2 * 14 + 5 = 33, so the first digit starts at
    // (64 - 33) / 2 = 15 and the second at 34.
    int x = (64 - (n * w + (n - 1) * gap)) / 2;
    for (char ch : text) {
        // Starting at row 9 leaves 9 free rows above and below a digit 30 high in a texture of 48.
        DrawDigit(*t, ch - '0', x, 9, w, h, stroke, Color::Hex(0x111111));
        x += w + gap;
    }
    t->filterMode = FilterMode::Bilinear;
    t->wrapMode = WrapMode::Clamp;
    t->Apply();
    return t;
}

std::shared_ptr<Texture> HumanoidSkins::MarkTexture(GuardMark mark) {
    const int size = 64;
    const char* names[] = {"circle", "cross", "square", "triangle"};
    auto t = Texture::Create(size, size, std::string("Mark ") + names[static_cast<int>(mark)]);
    t->Fill(Color::Hex(0x101010));
    const Color white = Color::White();
    // The centre is 31.5, between the two middle pixels, so the symbols with mirror symmetry come
    // out even on both sides.
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            bool on = false;
            switch (mark) {
                case GuardMark::Circle: {
                    const float r = std::sqrt(dx * dx + dy * dy);
                    // Keeps a ring between the radii 14 and 20; the inside stays in the background
                    // colour.
                    on = r >= 14 && r <= 20;
                    break;
                }
                case GuardMark::Cross: {
                    // Two bars at 45 degrees.
                    const float a = std::abs(dx - dy) * 0.7071f, b = std::abs(dx + dy) * 0.7071f;
                    on = (a <= 3.5f || b <= 3.5f) && std::abs(dx) <= 17 && std::abs(dy) <= 17;
                    break;
                }
                case GuardMark::Square: {
                    // The larger of the two distances is constant along a square around the
                    // centre, so a range of it gives a square frame.
                    const float m = std::max(std::abs(dx), std::abs(dy));
                    on = m >= 12 && m <= 18;
                    break;
                }
                case GuardMark::Triangle: {
                    // Apex up (rows run bottom to top), outline 5 px wide.
                    const float top = 17, bottom = -15, half = 19;
                    // Tests a triangle whose base and apex are moved inwards by inset and whose
                    // half width shrinks with height. The outline is the full triangle minus the
                    // one inset by 5. At dy = -9.5 the outer half width is 26.5 / 32 * 19 = 15.7
                    // and the inner 21.5 / 32 * 14 = 9.4, so pixels between those distances are
                    // painted.
                    auto inside = [&](float inset) {
                        if (dy < bottom + inset || dy > top - inset) return false;
                        const float frac = (top - inset - dy) / (top - bottom);
                        return std::abs(dx) <= frac * (half - inset);
                    };
                    on = inside(0) && !inside(5);
                    break;
                }
            }
            if (on) t->SetPixel(x, y, white);
        }
    t->wrapMode = WrapMode::Clamp;
    t->Apply();
    return t;
}

}  // namespace engine
