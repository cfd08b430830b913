/*
 * Builds the rating panel in code and fills the references PanelRating works with. The root is
 * switched off early and stays off, so _btnArray and the buttons must all be set before the first
 * Show activates it and the listeners are added. Two hidden star images serve as patterns for the
 * lit and unlit look, and the two steps lie on top of each other with only the first one active.
 */
#include "game/services/ratingpanel/PanelRatingBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/core/ui/ShellUi.h"
#include "game/services/ratingpanel/PanelRating.h"

namespace {

// Above the result panels and the rating popup.
constexpr int kSortingOrder = 210;

using S = ShellUi;

}  // namespace

PanelRating* BuildPanelRating() {
    S::RegisterSprites();
    auto* canvas = engine::Canvas::Create("CanvasRating", kSortingOrder);
    auto* root = S::FullScreen("PanelRating", canvas);
    // Hidden before its parts exist: the panel wires its buttons when first shown.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->color = S::kDim;
    auto* panel = root->gameObject()->AddComponent<PanelRating>();
    S::Box("Card", root, S::kCenter, {0, 0}, {940, 1000}, S::kCard)->raycastTarget = false;

    // The size of these two does not matter: they are never drawn, and PanelRating reads only
    // their sprite and colour.
    auto* gold = S::Box("GoldStar", root, S::kCenter, {0, 0}, {10, 10}, S::kYellow, "Star");
    auto* silver = S::Box("SilverStar", root, S::kCenter, {0, 0}, {10, 10}, engine::Color::Hex(0xD5DAE1), "Star");
    gold->gameObject()->SetActive(false);
    silver->gameObject()->SetActive(false);
    panel->_goldStar = gold;
    panel->_silverStar = silver;

    auto* step1 = S::Node("Step1", root, S::kCenter, {0, 0}, {940, 1000});
    S::Label("Title", step1, "ENJOYING THE GAME?", 72, S::kInk, S::kCenter, {0, 380}, {900, 100});
    S::Label("Hint", step1, "Tap a star to rate it", 46, S::kInk.WithAlpha(0.6f), S::kCenter, {0, 290}, {900, 70});
    for (int i = 0; i < 5; ++i) {
        // Stars stand 172 apart around the centre, from x = -344 to 344, which leaves gaps of 16
        // at a width of 156. They start in the silver colour, as an unchosen star looks.
        auto* star = S::Box("Star" + std::to_string(i + 1), step1, S::kCenter,
                            {(static_cast<float>(i) - 2.f) * 172.f, 140}, {156, 156}, silver->color, "Star");
        auto* button = star->gameObject()->AddComponent<engine::Button>();
        button->transition = engine::Selectable::Transition::None;
        // PanelRating recolours a star through the button's targetGraphic and skips it if that is
        // not an Image.
        button->targetGraphic = star;
        // The order of adding is the rating: the first entry stands for one star, index 0.
        panel->_btnArray.emplace_back(button);
    }
    panel->_btnRate = S::TextButton("BtnRate", step1, "RATE", S::kGreen, S::kCenter, {0, -80}, {560, 150}, 76);
    panel->_btnLater = S::TextButton("BtnLater", step1, "LATER", S::kBlue, S::kCenter, {-150, -300}, {270, 120}, 52);
    panel->_btnNever = S::TextButton("BtnNever", step1, "NEVER", S::kGrey, S::kCenter, {150, -300}, {270, 120}, 52);
    panel->_step1 = step1->gameObject();

    auto* step2 = S::Node("Step2", root, S::kCenter, {0, 0}, {940, 1000});
    S::Label("Title", step2, "THANK YOU!", 80, S::kInk, S::kCenter, {0, 340}, {900, 110});
    S::Label("Hint", step2, "How can we make it better?", 46, S::kInk.WithAlpha(0.7f), S::kCenter, {0, 240}, {900, 70});
    S::Box("Heart", step2, S::kCenter, {0, 80}, {180, 180}, S::kPink, "Heart")->raycastTarget = false;
    panel->_btnGiveFeedback =
        S::TextButton("BtnGiveFeedback", step2, "GIVE FEEDBACK", S::kTeal, S::kCenter, {0, -120}, {620, 150}, 64);
    panel->_btnNoThanks = S::TextButton("BtnNoThanks", step2, "NO THANKS", S::kGrey, S::kCenter, {0, -310}, {460, 120}, 52);
    panel->_step2 = step2->gameObject();
    step2->gameObject()->SetActive(false);

    // There is nothing to rate until a star is chosen; ChooseRoutine enables the button.
    panel->_btnRate->SetInteractable(false);
    return panel;
}
