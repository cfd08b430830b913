/*
 * Draws or requests the textures of the set in code and builds the base materials from them. A
 * texture list is made on its first use and then kept for the life of the program, while the
 * materials belong to the running engine and are reached through Shared. List positions are the
 * enum values the skin and face components use as indices, so reordering a list changes what those
 * values show.
 */
#include "game/shell/tukkan/TukkanAssets.h"

#include <cmath>

#include "engine/character/HumanoidSkin.h"
#include "engine/core/Engine.h"

namespace Tukkan {
namespace {

using engine::Color;
using Textures = std::vector<std::shared_ptr<engine::Texture>>;

// One expression on a skin-toned face: eyes, brows and mouth drawn on a small grid.
std::shared_ptr<engine::Texture> Face(int kind) {
    // All coordinates below are pixels on this 32 by 32 grid.
    constexpr int N = 32;
    auto t = engine::Texture::Create(N, N, "Face");
    const Color skin = Color::Hex(0xF1C7A5), ink = Color::Hex(0x1A1A1A), red = Color::Hex(0xB0303A);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) t->SetPixel(x, y, skin);
    // Fills a disc of radius r and skips pixels outside the texture. Radius 0 paints the single
    // centre pixel.
    auto dot = [&](int cx, int cy, int r, Color c) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (x >= 0 && y >= 0 && x < N && y < N && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) t->SetPixel(x, y, c);
    };
    auto line = [&](int x0, int y0, int x1, int y1, Color c) {
        // One step per pixel along the longer axis leaves no gaps in the line. If both ends are
        // the same point there are no steps, and f stays 0 instead of dividing by zero.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const float f = steps ? static_cast<float>(i) / static_cast<float>(steps) : 0.f;
            dot(static_cast<int>(std::lround(x0 + f * (x1 - x0))), static_cast<int>(std::lround(y0 + f * (y1 - y0))), 0, c);
        }
    };
    // Eyes (y up: row 0 is the bottom of the face).
    const int eye = kind == 4 ? 0 : (kind == 7 || kind == 11 ? 3 : 2);
    if (kind == 3) {  // cool: shades
        // Twenty-one columns, each four pixels high, make one solid bar across both eyes.
        for (int x = 6; x <= 26; ++x) line(x, 19, x, 22, ink);
    } else if (kind == 4) {  // die: crosses
        for (int s : {-1, 1}) {
            // The sign flips the slope: -1 runs from (7, 22) down to (11, 18) and 1 from (7, 18)
            // up to (11, 22), which cross at (9, 20).
            line(9 - 2, 20 - 2 * s, 9 + 2, 20 + 2 * s, ink);
            line(23 - 2, 20 - 2 * s, 23 + 2, 20 + 2 * s, ink);
        }
    } else {
        dot(10, 20, eye, ink);
        dot(22, 20, eye, ink);
        if (kind == 10) {  // spooky: glowing
            // Drawn after the ink disc of radius 2, so a dark rim stays around the red.
            dot(10, 20, 1, red);
            dot(22, 20, 1, red);
        }
    }
    // Brows.
    if (kind == 0 || kind == 1) {  // angry, berserk
        // The inner ends are lower, 23 against 26, which gives the scowl; the next case raises
        // them instead.
        line(6, 26, 13, 23, ink);
        line(19, 23, 26, 26, ink);
    } else if (kind == 12 || kind == 13 || kind == 7) {  // upset, worry, scared
        line(6, 23, 13, 26, ink);
        line(19, 26, 26, 23, ink);
    } else if (kind == 8) {  // skeptical
        line(6, 25, 13, 25, ink);
        line(19, 27, 26, 25, ink);
    }
    // Mouth.
    switch (kind) {
        case 5: case 9:  // happy, smile
            // Half a sine wave over 12 pixels: y is 10 at both corners and 7 at x = 16, so the
            // corners point up.
            for (int x = 10; x <= 22; ++x) dot(x, 10 - static_cast<int>(std::lround(3 * std::sin((x - 10) * 3.14159f / 12))), 0, ink);
            // Painted last, so it covers the middle of the smile line.
            if (kind == 5) dot(16, 9, 2, red);
            break;
        case 1: case 11: case 7:  // berserk, surprise, scared: open
            dot(16, 9, kind == 1 ? 4 : 3, ink);
            break;
        case 12: case 13: case 0:  // upset, worry, angry: frown
            // The same curve turned over: y is 7 at the corners and 10 in the middle.
            for (int x = 10; x <= 22; ++x) dot(x, 7 + static_cast<int>(std::lround(3 * std::sin((x - 10) * 3.14159f / 12))), 0, ink);
            break;
        case 8:  // skeptical
            line(11, 9, 21, 11, ink);
            break;
        case 10:  // spooky: teeth
            // Eight upright strokes with a one-pixel gap between them.
            for (int x = 9; x <= 23; x += 2) line(x, 7, x, 11, ink);
            break;
        default:  // bored, cool, die, neutral
            line(11, 9, 21, 9, ink);
            break;
    }
    return t;
}

}  // namespace

const Textures& TukkanAssets::SuitTextures() {
    static const Textures t = [] {
        // In SkinType order, since SetSkin uses the position as its index.
        const unsigned colours[] = {0x1E8C5A, 0x26282C, 0x2E5FD0, 0xF07A1E, 0x7B3FB5, 0xB04FD8, 0xD22B2B, 0xEDEDED};
        Textures out;
        for (unsigned c : colours) out.push_back(engine::Texture::Solid(Color::Hex(c), "Suit"));
        return out;
    }();
    return t;
}

// Maps an index to the number printed on the suit: 0 gives 28, 1 gives 75, 54 gives 128 and 55
// gives 456. Values below or above the range fall to the first or last number.
int TukkanAssets::NumberOf(int numberType) {
    if (numberType <= 0) return 28;
    if (numberType >= 55) return 456;
    return 74 + numberType;
}

const Textures& TukkanAssets::NumberTextures() {
    static const Textures t = [] {
        Textures out;
        // The count must equal CharacterSkin::kNumberTypeCount, or some number types would have no
        // texture.
        for (int i = 0; i < 56; ++i) out.push_back(engine::HumanoidSkins::NumberTexture(NumberOf(i)));
        return out;
    }();
    return t;
}

const Textures& TukkanAssets::FaceTextures() {
    static const Textures t = [] {
        Textures out;
        // Face chooses its drawing by the FaceType value, and the count matches kFaceTypeCount.
        for (int i = 0; i < 14; ++i) out.push_back(Face(i));
        return out;
    }();
    return t;
}

const Textures& TukkanAssets::GuardTextures() {
    static const Textures t = [] {
        Textures out;
        // The index is cast straight to the engine's mark type, so the list follows that type's
        // numeric order.
        for (int i = 0; i < 4; ++i) out.push_back(engine::HumanoidSkins::MarkTexture(static_cast<engine::GuardMark>(i)));
        return out;
    }();
    return t;
}

namespace {

engine::MaterialPtr Textured(const char* name, const std::shared_ptr<engine::Texture>& texture) {
    auto m = engine::Material::Create(name, Color::White());
    m->SetMainTexture(texture);
    return m;
}

// Materials are objects of the running engine: one set per engine.
struct Materials {
    // The textures here are starting values, worn until a setter picks another; the face starts at
    // index 6, Neutral.
    engine::MaterialPtr suit = Textured("Suit", TukkanAssets::SuitTextures()[0]);
    engine::MaterialPtr number = Textured("Number", TukkanAssets::NumberTextures()[0]);
    engine::MaterialPtr face = Textured("Face", TukkanAssets::FaceTextures()[6]);
    engine::MaterialPtr guard = Textured("GuardMask", TukkanAssets::GuardTextures()[0]);
    engine::MaterialPtr gray = engine::Material::Create("TukkanGray", Color::Hex(0x8C8C8C));
};

// The engine holds the set, so the references returned below should not be kept beyond that
// engine.
Materials& Shared() { return engine::Engine::Get().Service<Materials>(); }

}  // namespace

// Several characters wear this material, so a change made to it directly would show on all that
// still share it.
const engine::MaterialPtr& TukkanAssets::SuitMaterial() { return Shared().suit; }
const engine::MaterialPtr& TukkanAssets::NumberMaterial() { return Shared().number; }
const engine::MaterialPtr& TukkanAssets::FaceMaterial() { return Shared().face; }
const engine::MaterialPtr& TukkanAssets::GuardMaterial() { return Shared().guard; }
const engine::MaterialPtr& TukkanAssets::GrayMaterial() { return Shared().gray; }

}  // namespace Tukkan
