/*
 * Draws the shell's icons as vector shapes and builds its basic interface pieces. RegisterSprites
 * stores the shapes under names that an Image can then refer to by its sprite string. On the
 * layout side Node places a rectangle, Box and Label put an image or text on one, and TextButton
 * and IconButton stack those into a raised face over a darker lip. Sprite points are fractions of
 * the sprite's size, with y growing upwards.
 */
#include "game/core/ui/ShellUi.h"

#include "engine/ui/SpriteRegistry.h"

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;

namespace {

// What points means depends on the kind: two opposite corners for Rect and RoundedRect, one centre
// for Circle and Ring, the outline for Polygon, and the path for Line. Thickness is given only for
// Line and Ring.
SpriteShape Shape(SpriteShape::Kind kind, std::vector<Vector2> points, Color color = Color::White(),
                  float radius = 0, float thickness = 0) {
    SpriteShape s;
    s.kind = kind;
    s.points = std::move(points);
    s.color = color;
    s.radius = radius;
    s.thickness = thickness;
    return s;
}

// A pill-shaped switch with its knob at one end.
Sprite Switch(const char* name, bool on) {
    Sprite sprite;
    sprite.name = name;
    sprite.size = {256, 128};
    const Color track = on ? ShellUi::kGreen : ShellUi::kGrey;
    sprite.shapes.push_back(Shape(SpriteShape::Kind::RoundedRect, {{0, 0}, {1, 1}}, track, 0.5f));
    // The knob centre lies a quarter of the width from its end: 0.25 of 256 is 64, which is also
    // half the height of 128, so it is centred in the pill's round end.
    const float x = on ? 0.75f : 0.25f;
    sprite.shapes.push_back(Shape(SpriteShape::Kind::Circle, {{x, 0.5f}}, Color::White(), 0.2f));
    return sprite;
}

// Icons are square, so equal fractions mean equal lengths on both axes. They need a square
// rectangle to keep their proportions, as IconButton gives them.
Sprite Icon(const char* name, std::vector<SpriteShape> shapes) {
    Sprite sprite;
    sprite.name = name;
    sprite.size = {128, 128};
    sprite.shapes = std::move(shapes);
    return sprite;
}

}  // namespace

void ShellUi::RegisterSprites() {
    // One name stands for the whole set: if kSwitchOn is present, nothing below is registered, so
    // repeated calls are harmless.
    if (engine::SpriteRegistry::Has(kSwitchOn)) return;
    using K = SpriteShape::Kind;
    engine::SpriteRegistry::Register(Switch(kSwitchOn, true));
    engine::SpriteRegistry::Register(Switch(kSwitchOff, false));
    // The box ends at x 0.34 and the cone starts at 0.3; the overlap avoids a seam between them.
    // The two bent lines are the sound waves.
    engine::SpriteRegistry::Register(Icon(
        kSpeaker, {
                      Shape(K::Rect, {{0.12f, 0.36f}, {0.34f, 0.64f}}),
                      Shape(K::Polygon, {{0.3f, 0.36f}, {0.58f, 0.14f}, {0.58f, 0.86f}, {0.3f, 0.64f}}),
                      Shape(K::Line, {{0.7f, 0.36f}, {0.76f, 0.5f}, {0.7f, 0.64f}}, Color::White(), 0, 0.07f),
                      Shape(K::Line, {{0.8f, 0.24f}, {0.9f, 0.5f}, {0.8f, 0.76f}}, Color::White(), 0, 0.07f),
                  }));
    // The right note is the left one moved by 0.42 across and 0.08 up, and the beam rises by the
    // same 0.08 to meet both stems. Move a head, its stem and the beam together.
    engine::SpriteRegistry::Register(
        Icon(kNote, {
                        Shape(K::Circle, {{0.3f, 0.26f}}, Color::White(), 0.14f),
                        Shape(K::Circle, {{0.72f, 0.34f}}, Color::White(), 0.14f),
                        Shape(K::Rect, {{0.37f, 0.26f}, {0.45f, 0.84f}}),
                        Shape(K::Rect, {{0.79f, 0.34f}, {0.87f, 0.92f}}),
                        Shape(K::Polygon, {{0.37f, 0.76f}, {0.87f, 0.84f}, {0.87f, 0.96f}, {0.37f, 0.88f}}),
                    }));
    // The teal screen is listed after the white body it lies on, inset 0.06 at the sides and 0.12
    // at top and bottom. The side lines mirror each other about x 0.5.
    engine::SpriteRegistry::Register(Icon(
        kPhone, {
                    Shape(K::RoundedRect, {{0.3f, 0.08f}, {0.7f, 0.92f}}, Color::White(), 0.2f),
                    Shape(K::Rect, {{0.36f, 0.2f}, {0.64f, 0.8f}}, ShellUi::kTeal),
                    Shape(K::Line, {{0.12f, 0.3f}, {0.2f, 0.5f}, {0.12f, 0.7f}}, Color::White(), 0, 0.06f),
                    Shape(K::Line, {{0.88f, 0.3f}, {0.8f, 0.5f}, {0.88f, 0.7f}}, Color::White(), 0, 0.06f),
                }));
    // One outline, running from the lower left of the hem up the right side and back down the
    // left. It mirrors about x 0.5, so a change to one side needs its twin, such as 0.84 with
    // 0.16. The neck and underarms make it concave.
    engine::SpriteRegistry::Register(Icon(kShirt, {
                                                      Shape(K::Polygon, {{0.3f, 0.1f},
                                                                         {0.7f, 0.1f},
                                                                         {0.7f, 0.6f},
                                                                         {0.84f, 0.52f},
                                                                         {0.96f, 0.72f},
                                                                         {0.68f, 0.9f},
                                                                         {0.58f, 0.9f},
                                                                         {0.5f, 0.8f},
                                                                         {0.42f, 0.9f},
                                                                         {0.32f, 0.9f},
                                                                         {0.04f, 0.72f},
                                                                         {0.16f, 0.52f},
                                                                         {0.3f, 0.6f}}),
                                                  }));
    // The slash runs 0.42 from the centre to each end, so with a ring radius of 0.44 and thickness
    // of 0.1 its ends finish inside the band.
    engine::SpriteRegistry::Register(
        Icon(kNoAds, {
                         Shape(K::Ring, {{0.5f, 0.5f}}, Color::White(), 0.44f, 0.1f),
                         Shape(K::Line, {{0.2f, 0.8f}, {0.8f, 0.2f}}, Color::White(), 0, 0.1f),
                     }));
    // A hand pointing up with its forefinger: where to tap.
    engine::SpriteRegistry::Register(
        Icon(kHand, {
                        Shape(K::RoundedRect, {{0.38f, 0.45f}, {0.58f, 0.98f}}, Color::White(), 0.5f),
                        Shape(K::RoundedRect, {{0.2f, 0.05f}, {0.86f, 0.6f}}, Color::White(), 0.3f),
                        Shape(K::RoundedRect, {{0.58f, 0.4f}, {0.74f, 0.72f}}, Color::White(), 0.5f),
                        Shape(K::RoundedRect, {{0.72f, 0.36f}, {0.88f, 0.66f}}, Color::White(), 0.5f),
                        Shape(K::RoundedRect, {{0.08f, 0.3f}, {0.3f, 0.5f}}, Color::White(), 0.5f),
                    }));
}

// Both anchors share one point, so the size delta is the actual size whatever the parent measures,
// and the central pivot makes position the offset of the centre. With anchor {0.5, 1}, position
// {0, -100} and size {200, 80}, the top edge is 60 below the parent's top and the bottom edge 140.
engine::RectTransform* ShellUi::Node(const std::string& name, const engine::Component* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Unlike Node, this follows the parent's size when that changes.
engine::RectTransform* ShellUi::FullScreen(const std::string& name, const engine::Component* parent) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

engine::Image* ShellUi::Box(const std::string& name, const engine::Component* parent, Vector2 anchor,
                            Vector2 position, Vector2 size, Color color, const std::string& sprite) {
    auto* image = Node(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    // Slicing keeps the corners from stretching with the box. The test is on this exact name, so
    // other sprites keep the image's default type.
    if (sprite == "RoundedRect") image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* ShellUi::Label(const std::string& name, const engine::Component* parent,
                             const std::string& text, float fontSize, Color color, Vector2 anchor,
                             Vector2 position, Vector2 size) {
    auto* label = Node(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->font = "Bold";
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Text too long for size stays on one line instead of breaking.
    label->enableWordWrapping = false;
    // Otherwise the text would catch taps meant for what lies under it.
    label->raycastTarget = false;
    return label;
}

// The lip is created before the face so that it is drawn beneath, and its offset leaves a strip 14
// units high showing below. That strip falls outside the root's rectangle, so neighbours need room
// for it. The face, not the lip or label, is left to take taps for the button on the root.
engine::Button* ShellUi::TextButton(const std::string& name, const engine::Component* parent,
                                    const std::string& text, Color color, Vector2 anchor, Vector2 position,
                                    Vector2 size, float fontSize) {
    auto* root = Node(name, parent, anchor, position, size);
    Box("Lip", root, kCenter, {0, -14}, size, Darker(color))->raycastTarget = false;
    auto* face = Box("Face", root, kCenter, {0, 0}, size, color);
    // A child of the face, so it moves along if the face is moved.
    Label("Label", face, text, fontSize, kWhite, kCenter, {0, 4}, size);
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}

// Layered like TextButton, with circles and a picture in place of text. A diameter of 100 gives a
// 58 by 58 icon and a lip showing 10 below the face.
engine::Button* ShellUi::IconButton(const std::string& name, const engine::Component* parent,
                                    const std::string& icon, Color color, Vector2 anchor, Vector2 position,
                                    float diameter) {
    const Vector2 size{diameter, diameter};
    auto* root = Node(name, parent, anchor, position, size);
    Box("Lip", root, kCenter, {0, -10}, size, Darker(color), "Circle")->raycastTarget = false;
    auto* face = Box("Face", root, kCenter, {0, 0}, size, color, "Circle");
    Box("Icon", face, kCenter, {0, 0}, size * 0.58f, kWhite, icon)->raycastTarget = false;
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}
