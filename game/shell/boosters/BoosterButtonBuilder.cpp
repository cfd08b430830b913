/*
 * Builds the booster buttons in code: pre-game offers gathered in one holder per slot, and the
 * round in-game button. For offers, BuildBoosterHolder comes first and AddBoosterOffer then adds
 * each one and lays the row out again. Both kinds carry the Button on their root with the face as
 * its target graphic. What a click does is left to a component on the same root.
 */
#include "game/shell/boosters/BoosterButtonBuilder.h"

#include <string>
#include <vector>

#include "game/core/Booster.h"
#include "game/shell/ads/VideoBadge.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/boosters/UIHolderBooster.h"
#include "game/shell/ui/ShellUi.h"

namespace {

constexpr engine::Vector2 kOfferSize{420, 200};
constexpr float kOfferGap = 36;

}  // namespace

UIHolderBooster* BuildBoosterHolder(const engine::Component* slot) {
    // Comes before any box asks for a sprite by name. AddBoosterOffer does not register them
    // itself and relies on this call having been made for its holder.
    ShellUi::RegisterSprites();
    // One holder per slot, so a second offer lies beside the first and one Hide takes them all.
    if (engine::Transform* existing = slot->transform()->Find("UIHolderBooster"))
        if (auto* holder = existing->gameObject()->GetComponent<UIHolderBooster>()) return holder;
    auto* root = ShellUi::FullScreen("UIHolderBooster", slot);
    return root->gameObject()->AddComponent<UIHolderBooster>();
}

UIButtonBooster* AddBoosterOffer(UIHolderBooster* holder, Booster* booster, const std::string& label,
                                 const std::string& icon) {
    engine::Transform* container = holder->transform();
    // Read before the new child exists, so the first offer is UIButtonBooster0. Every child of the
    // holder counts as an offer, so any other object put there would shift both the names and the
    // row.
    const int index = container->childCount();
    auto* root = ShellUi::Node("UIButtonBooster" + std::to_string(index), holder, ShellUi::kCenter, {0, 0},
                               kOfferSize);
    // Same size as the face but 12 lower and made before it, so only its bottom edge shows, as the
    // button's thickness.
    ShellUi::Box("Lip", root, ShellUi::kCenter, {0, -12}, kOfferSize, ShellUi::Darker(ShellUi::kYellow))
        ->raycastTarget = false;
    auto* face = ShellUi::Box("Face", root, ShellUi::kCenter, {0, 0}, kOfferSize, ShellUi::kYellow);
    ShellUi::Box("IconBack", face, ShellUi::kCenter, {-130, 0}, {130, 130}, ShellUi::kWhite, "Circle")
        ->raycastTarget = false;
    ShellUi::Box("Icon", face, ShellUi::kCenter, {-130, 0}, {82, 82}, ShellUi::Darker(ShellUi::kYellow, 0.6f),
                 icon)
        ->raycastTarget = false;
    auto* text =
        ShellUi::Label("Label", face, label, 54, ShellUi::kInk, ShellUi::kCenter, {62, 0}, {250, 170});
    // A long label wraps and shrinks from 54 down to 30 to stay inside its 250 by 170 area, clear
    // of the icon on the left.
    text->enableWordWrapping = true;
    text->enableAutoSizing = true;
    text->fontSizeMin = 30;
    text->fontSizeMax = 54;
    BuildVideoBadge(face, ShellUi::kTopRight, {-40, 4});

    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* offer = root->gameObject()->AddComponent<UIButtonBooster>();
    // UIButtonBooster::Start subscribes to the button once and logs an error when there is none,
    // so the button must be set before Start runs.
    offer->button = button;
    offer->booster = booster;

    // Side by side, centred in the holder.
    const int count = container->childCount();
    // Adding an offer moves the earlier ones too. The step is 420 + 36 = 456: one offer lies at 0,
    // two at -228 and 228, three at -456, 0 and 456.
    for (int i = 0; i < count; ++i) {
        auto* rect = container->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        const float x =
            (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * (kOfferSize.x + kOfferGap);
        if (rect) rect->SetAnchoredPosition({x, 0});
    }
    return offer;
}

engine::Button* BuildIngameBoosterButton(const engine::Component* parent, const std::string& label,
                                         const std::string& icon, engine::Vector2 anchor,
                                         engine::Vector2 position) {
    ShellUi::RegisterSprites();
    // The whole holder is the button, so hiding it after its one use hides the label too.
    auto* root = ShellUi::Node("BoosterIngame", parent, anchor, position, {240, 300});
    ShellUi::Box("Lip", root, ShellUi::kTop, {0, -115}, {200, 200}, ShellUi::Darker(ShellUi::kYellow),
                 "Circle")
        ->raycastTarget = false;
    auto* face = ShellUi::Box("Face", root, ShellUi::kTop, {0, -105}, {200, 200}, ShellUi::kYellow, "Circle");
    ShellUi::Box("Icon", face, ShellUi::kCenter, {0, 0}, {116, 116}, ShellUi::Darker(ShellUi::kYellow, 0.6f),
                 icon)
        ->raycastTarget = false;
    BuildVideoBadge(face, ShellUi::kTopRight, {-10, -6});
    ShellUi::Box("Tag", root, ShellUi::kBottom, {0, 40}, {240, 76}, ShellUi::kInk)->raycastTarget = false;
    auto* text =
        ShellUi::Label("Label", root, label, 44, ShellUi::kWhite, ShellUi::kBottom, {0, 42}, {230, 70});
    // The label shrinks from 44 down to 24 to stay within the dark tag behind it.
    text->enableAutoSizing = true;
    text->fontSizeMin = 24;
    text->fontSizeMax = 44;
    // No listener is added here. BoosterIngame::Start looks for the Button on its own object, so
    // the subclass has to go on this root and not on a child.
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}
