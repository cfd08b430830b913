/*
 * Draws the loading scene's picture on one canvas: background, two lines of text, a grid of dots
 * and a progress bar. Node places every rect except the stretched background, and Box and Label
 * add an image or a text to it. The bar is driven by time alone: it follows a tween, not the
 * progress of actual work, so its length has to match the waits of the loading scene.
 */
#include "game/core/scenes/LoadingScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// The loading scene's two waits, 5.5 s and 0.5 s, in game time.
constexpr float kLoadingSeconds = 6.f;

// Both anchors sit on one point, so `size` is the rect's real size whatever the parent measures,
// and `position` is an offset from that point.
engine::RectTransform* Node(const std::string& name, const engine::Component* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Taking no raycasts keeps these decorations from catching touches.
engine::Image* Box(const std::string& name, const engine::Component* parent, engine::Vector2 anchor,
                   engine::Vector2 position, engine::Vector2 size, engine::Color color, const char* sprite) {
    auto* image = Node(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// The rect is centred and 1000 wide, with a height of one and a half font sizes: 285 for the
// title's 190.
engine::Text* Label(const std::string& name, const engine::Component* parent, const std::string& text, float size,
                    engine::Color color, engine::Vector2 position) {
    auto* label = Node(name, parent, {0.5f, 0.5f}, position, {1000, size * 1.5f})->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->font = "Bold";
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

void BuildLoadingScreen(engine::Scene&) {
    const engine::Color background = engine::Color::Hex(0x14213D);
    const engine::Color accent = engine::Color::Hex(0xFFC93C);
    const engine::Color white = engine::Color::White();

    auto* canvas = engine::Canvas::Create("LoadingScreen", 0);
    auto* back = engine::RectTransform::Create("Background", canvas);
    back->Stretch();
    auto* fill = back->gameObject()->AddComponent<engine::Image>();
    fill->color = background;
    fill->raycastTarget = false;

    Label("Title", canvas, "FIFTEEN", 190, white, {0, 330});
    Label("Subtitle", canvas, "fifteen games, one after another", 54, engine::Color::Hex(0x9AA5B1), {0, 180});

    // Three rows of five: one dot per game.
    const engine::Color dots[5] = {engine::Color::Hex(0xFFC93C), engine::Color::Hex(0x3D8BFD),
                                   engine::Color::Hex(0x2ECC71), engine::Color::Hex(0xFF8A3D),
                                   engine::Color::Hex(0xA66CFF)};
    for (int i = 0; i < 15; ++i) {
        // For i = 7 the row is 1 and the column 2, so "Game8" stands at x = 0, y = -210 in colour
        // 3. Columns run from -300 to 300; adding the row to the column shifts the colours by one
        // on each line, so equal colours do not stack.
        const int row = i / 5, col = i % 5;
        Box("Game" + std::to_string(i + 1), canvas, {0.5f, 0.5f}, {(col - 2) * 150.f, -60.f - row * 150.f}, {100, 100},
            dots[(col + row) % 5], "Circle");
    }

    // The faint track has the same place and size as the fill and is created first, so the fill is
    // drawn over it.
    auto* barBack = Box("BarBack", canvas, {0.5f, 0.5f}, {0, -620}, {760, 40}, engine::Color(1, 1, 1, 0.15f), "White");
    barBack->type = engine::Image::Type::Simple;
    auto* bar = Box("BarFill", canvas, {0.5f, 0.5f}, {0, -620}, {760, 40}, accent, "White");
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    // The bar starts empty and the linear tween takes it to full, so it is half full after 3 of
    // the 6 seconds.
    bar->SetFillAmount(0);
    engine::Tween::FillAmount(bar, 1, kLoadingSeconds).SetEase(engine::Ease::Linear);
    Label("Loading", canvas, "Loading...", 48, engine::Color(1, 1, 1, 0.8f), {0, -700});
}
