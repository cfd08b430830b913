/*
 * Paints a flat icon for each player skin from its HumanoidSkin entry: colours, pattern and hat.
 * Make stacks shapes in a Painter, working in fractions of the icon with y upwards, and each shape
 * covers those added before it, so the order of calls is part of the drawing. Register stores the
 * results under the names SkinCatalogue puts in the catalogue, which ties a shop entry to its
 * icon.
 */
#include "game/shell/shop/SkinIcons.h"

#include <utility>
#include <vector>

#include "engine/character/HumanoidSkin.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/shell/characters/CharacterSkin.h"
#include "game/shell/shop/SkinCatalogue.h"

namespace {

using engine::Color;
using engine::SpriteShape;
using engine::Vector2;
using K = SpriteShape::Kind;

class Painter {
public:
    std::vector<SpriteShape> shapes;

    void Rect(Vector2 lo, Vector2 hi, Color c, float radius = 0) {
        // A radius of 0 selects the square-cornered kind, which is why bands and straps leave it
        // out.
        Add(radius > 0 ? K::RoundedRect : K::Rect, {lo, hi}, c, radius);
    }
    void Circle(Vector2 at, float radius, Color c) { Add(K::Circle, {at}, c, radius); }
    void Polygon(std::vector<Vector2> points, Color c) { Add(K::Polygon, std::move(points), c); }
    void Line(std::vector<Vector2> points, float thickness, Color c) { Add(K::Line, std::move(points), c, 0, thickness); }

private:
    void Add(K kind, std::vector<Vector2> points, Color c, float radius = 0, float thickness = 0) {
        SpriteShape s;
        s.kind = kind;
        s.points = std::move(points);
        s.color = c;
        s.radius = radius;
        s.thickness = thickness;
        shapes.push_back(std::move(s));
    }
};

// The head's top is at 0.88, or 0.86 for a monitor, so hats begin between 0.79 and 0.86 to overlap
// or touch it; Hat must therefore run after the head is painted.
void Hat(Painter& p, const engine::HumanoidSkin& s) {
    const Color c = s.hatColor;
    switch (s.hat) {
        case engine::HatKind::None: break;
        case engine::HatKind::Cap:
            p.Rect({0.37f, 0.8f}, {0.63f, 0.9f}, c, 0.05f);
            p.Rect({0.5f, 0.79f}, {0.72f, 0.825f}, c, 0.01f);
            break;
        case engine::HatKind::Beanie:
            p.Rect({0.36f, 0.79f}, {0.64f, 0.92f}, c, 0.06f);
            p.Circle({0.5f, 0.935f}, 0.035f, c);
            break;
        case engine::HatKind::TopHat:
            p.Rect({0.33f, 0.83f}, {0.67f, 0.865f}, c, 0.01f);
            p.Rect({0.4f, 0.85f}, {0.6f, 0.99f}, c, 0.01f);
            break;
        case engine::HatKind::Headband: p.Rect({0.355f, 0.8f}, {0.645f, 0.84f}, c, 0.01f); break;
        case engine::HatKind::Crown:
            p.Polygon({{0.38f, 0.83f}, {0.62f, 0.83f}, {0.64f, 0.97f}, {0.57f, 0.9f}, {0.5f, 0.98f}, {0.43f, 0.9f},
                       {0.36f, 0.97f}},
                      c);
            break;
        case engine::HatKind::Horns:
            // The horns mirror each other about x = 0.5, so 0.37 pairs with 0.63 and 0.33 with
            // 0.67; change both together.
            p.Polygon({{0.37f, 0.82f}, {0.43f, 0.85f}, {0.33f, 0.96f}}, c);
            p.Polygon({{0.63f, 0.82f}, {0.57f, 0.85f}, {0.67f, 0.96f}}, c);
            break;
        case engine::HatKind::Antenna:
            p.Line({{0.5f, 0.86f}, {0.5f, 0.96f}}, 0.02f, c);
            p.Circle({0.5f, 0.965f}, 0.028f, c);
            break;
        case engine::HatKind::PartyCone: p.Polygon({{0.4f, 0.84f}, {0.6f, 0.84f}, {0.5f, 1.f}}, c); break;
    }
}

}  // namespace

engine::Sprite SkinIcons::Make(int id) {
    const engine::HumanoidSkin& s = engine::HumanoidSkins::Player(id);
    using P = engine::SkinPattern;
    const Color top = s.primary, second = s.secondary;
    // Some patterns only choose which limbs take the second colour, as here; others are drawn over
    // the body later, and a few do both.
    const Color arms = s.pattern == P::Sleeves ? second : top;
    const Color legs = s.pattern == P::Overalls || s.pattern == P::Shorts ? second : top;
    Painter p;
    p.Circle({0.5f, 0.05f}, 0.2f, Color(0, 0, 0, 0.12f));
    // Legs and shoes.
    p.Rect({0.37f, 0.08f}, {0.49f, 0.34f}, legs, 0.02f);
    // A split skin differs by side: this leg and the right half of the body take the second
    // colour.
    p.Rect({0.51f, 0.08f}, {0.63f, 0.34f}, s.pattern == P::Split ? second : legs, 0.02f);
    p.Rect({0.35f, 0.05f}, {0.49f, 0.11f}, s.shoes, 0.02f);
    p.Rect({0.51f, 0.05f}, {0.65f, 0.11f}, s.shoes, 0.02f);
    // Arms, hands and body.
    p.Rect({0.22f, 0.35f}, {0.33f, 0.62f}, arms, 0.04f);
    p.Rect({0.67f, 0.35f}, {0.78f, 0.62f}, arms, 0.04f);
    p.Circle({0.275f, 0.34f}, 0.045f, s.skinTone);
    p.Circle({0.725f, 0.34f}, 0.045f, s.skinTone);
    // Painted before the body and head so they cover its middle; with radius 0.19 against the
    // head's 0.14, a rim of about 0.05 stays visible.
    if (s.pattern == P::Hood) p.Circle({0.5f, 0.73f}, 0.19f, second);
    p.Rect({0.32f, 0.3f}, {0.68f, 0.64f}, top, 0.06f);
    switch (s.pattern) {
        case P::Stripes:
            p.Rect({0.32f, 0.38f}, {0.68f, 0.42f}, second);
            p.Rect({0.32f, 0.49f}, {0.68f, 0.53f}, second);
            break;
        case P::Vest: p.Rect({0.41f, 0.3f}, {0.59f, 0.64f}, second, 0.02f); break;
        case P::Overalls:
            p.Rect({0.37f, 0.3f}, {0.63f, 0.5f}, second, 0.02f);
            p.Rect({0.38f, 0.5f}, {0.42f, 0.64f}, second);
            p.Rect({0.58f, 0.5f}, {0.62f, 0.64f}, second);
            break;
        // Bridges the legs, which end at 0.34, and the body, which starts at 0.3, so the shorts
        // read as one piece.
        case P::Shorts: p.Rect({0.37f, 0.26f}, {0.63f, 0.34f}, second, 0.02f); break;
        case P::Belt: p.Rect({0.32f, 0.33f}, {0.68f, 0.37f}, second); break;
        case P::Tracksuit:
            p.Rect({0.34f, 0.3f}, {0.37f, 0.64f}, second);
            p.Rect({0.63f, 0.3f}, {0.66f, 0.64f}, second);
            break;
        case P::Split: p.Rect({0.5f, 0.3f}, {0.68f, 0.64f}, second, 0.02f); break;
        case P::Robot: p.Rect({0.41f, 0.4f}, {0.59f, 0.54f}, second, 0.02f); break;
        case P::Sleeves:
        case P::Hood:
        case P::Monitor:
        case P::Plain: break;
    }
    // A negative number means no plate; the digits themselves are not drawn.
    if (s.number >= 0) p.Rect({0.44f, 0.44f}, {0.56f, 0.55f}, Color::White(), 0.01f);
    // Head.
    if (s.pattern == P::Monitor) {
        p.Rect({0.35f, 0.64f}, {0.65f, 0.86f}, top, 0.03f);
        // The screen is inset by 0.03 in the monitor, and no eyes are drawn on it.
        p.Rect({0.38f, 0.67f}, {0.62f, 0.83f}, Color::Hex(0x3FE0F0), 0.02f);
    } else {
        p.Circle({0.5f, 0.74f}, 0.14f, s.skinTone);
        p.Circle({0.45f, 0.75f}, 0.02f, s.eyes);
        p.Circle({0.55f, 0.75f}, 0.02f, s.eyes);
    }
    Hat(p, s);
    engine::Sprite sprite;
    sprite.name = SkinCatalogue::IconName(id);
    sprite.size = {160, 160};
    sprite.shapes = std::move(p.shapes);
    return sprite;
}

// An icon already registered is kept, so calling this again does no painting.
void SkinIcons::Register() {
    for (int id = 0; id < Plinkar::CharacterSkin::kSkinTypeCount; ++id)
        if (!engine::SpriteRegistry::Has(SkinCatalogue::IconName(id))) engine::SpriteRegistry::Register(Make(id));
}
