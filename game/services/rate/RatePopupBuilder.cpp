/*
 * Builds the rating popup in code as a tree of nodes and stores the parts RateManager works with
 * in its public fields. The helpers build on one another: Node places a rect, Box and Label put an
 * image or a text on one, and PillButton joins both with a button. RateManager goes onto the
 * canvas object first, so that parts can be stored in it as they are made and the click listeners
 * can name it as their owner. The tree is handed back closed.
 */
#include "game/services/rate/RatePopupBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/rate/ButtonScale.h"
#include "game/services/rate/RateManager.h"

namespace ZK::Rate {
namespace {

using engine::Color;
using engine::Vector2;

// Above the result panels and the coin board.
constexpr int kPopupSortingOrder = 200;
constexpr Color kSheet = Color::Hex(0xFDFBF7);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kStar = Color::Hex(0xFFC93C);
constexpr Color kStarOff = Color::Hex(0xD5DAE1);
constexpr Color kGreen = Color::Hex(0x2ECC71);
constexpr Color kGrey = Color::Hex(0xB8C0CA);

// Both anchors sit on the same point of the parent, so size is the real size of the rect and
// position its offset from that point, whatever the parent measures.
engine::RectTransform* Node(const std::string& name, const engine::Component* parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Images ignore touches unless touchable is set, so a decoration laid over a button does not
// swallow its taps.
engine::Image* Box(const std::string& name, const engine::Component* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color, const std::string& sprite = "RoundedRect",
                   bool touchable = false) {
    auto* image = Node(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    // Slicing keeps the rounded corners in shape when the box is stretched; other sprites, such as
    // the star, are drawn whole.
    if (sprite == "RoundedRect") image->type = engine::Image::Type::Sliced;
    image->raycastTarget = touchable;
    return image;
}

// The text stays on one line even where it is wider than its box, and it lets touches through to
// the button face beneath it.
engine::Text* Label(const std::string& name, const engine::Component* parent, const std::string& text,
                    float size, Color color, Vector2 anchor, Vector2 position, Vector2 box) {
    auto* label = Node(name, parent, anchor, position, box)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->font = "Bold";
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->enableWordWrapping = false;
    label->raycastTarget = false;
    return label;
}

// A pill button with its label and the kit's press effect.
engine::Button* PillButton(const std::string& name, const engine::Component* parent, const std::string& text,
                           Color color, Vector2 position, bool pressable) {
    // The face has to be touchable because the button on the same object gets its presses through
    // it.
    auto* face = Box(name, parent, {0.5f, 0}, position, {640, 170}, color, "RoundedRect", true);
    Label("Label", face, text, 76, Color::White(), {0.5f, 0.5f}, {0, 4}, {600, 150});
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    // A button that cannot be pressed gets no ButtonScale either, so it does not react to a finger
    // at all.
    button->SetInteractable(pressable);
    if (pressable) face->gameObject()->AddComponent<ButtonScale>();
    return button;
}

}  // namespace

RateManager* BuildRatePopup() {
    auto* canvas = engine::Canvas::Create("RatePopup", kPopupSortingOrder);
    auto* popup = canvas->gameObject()->AddComponent<RateManager>();
    popup->canvas = canvas;
    popup->canvasGroup = canvas->gameObject()->AddComponent<engine::CanvasGroup>();

    auto* backdrop = engine::RectTransform::Create("Backdrop", canvas);
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<engine::Image>()->color = Color(0.05f, 0.06f, 0.1f, 0.7f);
    popup->btnBackdrop = backdrop->gameObject()->AddComponent<engine::Button>();
    // Without a transition the button leaves the dim colour of the backdrop as it is when pressed.
    popup->btnBackdrop->transition = engine::Selectable::Transition::None;

    // The sheet rests on the bottom edge and slides in from below it.
    auto* sheet = engine::RectTransform::Create("Container", canvas);
    // The anchors span the bottom edge of the canvas, so the width of 0 set below means exactly as
    // wide as the canvas, while the height is panelHeight itself.
    sheet->SetAnchors({0, 0}, {1, 0});
    // With the pivot on the bottom edge, the anchored y is the height of that edge: 0 rests on the
    // screen's bottom, and minus panelHeight, -852 by default, puts the sheet just out of view.
    sheet->SetPivot({0.5f, 0});
    sheet->SetSizeDelta({0, popup->panelHeight});
    sheet->SetAnchoredPosition({0, 0});
    auto* back = sheet->gameObject()->AddComponent<engine::Image>();
    back->color = kSheet;
    back->sprite = "RoundedRect";
    back->type = engine::Image::Type::Sliced;
    popup->container = sheet;

    // The direct parts of the sheet are anchored to its bottom centre, so their y counts upwards
    // from the bottom edge: 130 for the submit buttons, 500 for the stars, 720 for the title.
    auto* title = Node("Title", sheet, {0.5f, 0}, {0, 720}, {1000, 200});
    Label("Text", title, "ENJOYING THE GAME?", 76, kInk, {0.5f, 0.5f}, {0, 30}, {980, 100});
    Label("Hint", title, "Tap a star to rate it", 48, kInk.WithAlpha(0.6f), {0.5f, 0.5f}, {0, -50},
          {980, 70});
    popup->titleObject = title->gameObject();
    popup->topPoint = Node("TopPoint", sheet, {0.5f, 0}, {0, 730}, {10, 10})->transform();

    auto* row = Node("StarRow", sheet, {0.5f, 0}, {0, 500}, {950, 180});
    popup->starRow = row;
    for (int i = 0; i < 5; ++i) {
        // Centres the five stars on the row: i = 0 gives x = -376, i = 2 gives 0 and i = 4 gives
        // 376. Steps of 188 leave gaps of 18 between stars 170 wide, and the whole takes 922 of
        // the row's 950.
        const Vector2 at{(static_cast<float>(i) - 2.f) * 188.f, 0};
        auto* off =
            Box("Star" + std::to_string(i + 1), row, {0.5f, 0.5f}, at, {170, 170}, kStarOff, "Star", true);
        // The lit star is a child lying over the unlit one, so it moves and scales with it; being
        // untouchable, it leaves the tap to the button below.
        auto* on = Box("On", off, {0.5f, 0.5f}, {0, 0}, {170, 170}, kStar, "Star");
        on->gameObject()->SetActive(false);
        // The position in starsOn has to match the index sent to OnStarClick, so both come from
        // the same loop.
        popup->starsOn.emplace_back(on->gameObject());
        auto* button = off->gameObject()->AddComponent<engine::Button>();
        button->transition = engine::Selectable::Transition::None;
        off->gameObject()->AddComponent<ButtonScale>()->_scaleValue = {1.f, 1.15f};
        // The index is captured by value and counts from zero: the third star reports 2.
        button->onClick.Add(popup, [popup, i] { popup->OnStarClick(i); });
    }

    auto* feedback = Node("Feedback", sheet, {0.5f, 0}, {0, 450}, {960, 260});
    Label("Text", feedback, "HOW CAN WE DO BETTER?", 64, kInk, {0.5f, 0.5f}, {0, 50}, {960, 90});
    Label("Hint", feedback, "Your rating helps us improve", 44, kInk.WithAlpha(0.6f), {0.5f, 0.5f}, {0, -30},
          {960, 70});
    // The feedback view overlaps the star row, so it starts at scale zero: active, but taking no
    // visible space.
    feedback->transform()->SetLocalScale({0, 0, 0});
    popup->feedbackObj = feedback->gameObject();

    // The grey and the green button share one place and one size, so swapping which of them is
    // active looks like a single button becoming available. Only the green one has a listener, and
    // it starts hidden.
    popup->objSubmitGray = PillButton("SubmitGray", sheet, "SUBMIT", kGrey, {0, 130}, false)->gameObject();
    auto* submit = PillButton("SubmitGreen", sheet, "SUBMIT", kGreen, {0, 130}, true);
    submit->onClick.Add(popup, &RateManager::HidePopup);
    popup->objSubmitGreen = submit->gameObject();
    popup->objSubmitGreen->SetActive(false);

    popup->canvasGroup->alpha = 0;
    // The canvas is switched off but its object stays active; a show has to enable the canvas and
    // raise the alpha from 0.
    canvas->SetEnabled(false);
    return popup;
}

}  // namespace ZK::Rate
