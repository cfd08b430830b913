/*
 * Builds the revive offer's element tree in code and hands its parts to a UIButtonRevive on the
 * root. Everything visible sits under `main`, which is left inactive at the end, while the root
 * stays active so that the component can start and run its countdown. Elements are created back to
 * front, since later siblings cover earlier ones. The decline link is wired here; the accept
 * button is only stored, and UIButtonRevive::Start wires it.
 */
#include "game/shell/revive/ReviveOfferBuilder.h"

#include "game/core/components/UIShakeButton.h"

#include "game/core/components/FitInParent.h"
#include "game/core/panels/PanelBase.h"
#include "game/core/panels/UIScale.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "game/shell/ui/ShellUi.h"

namespace {

// Above the in-game panels of the level scenes.
constexpr int kOfferSortingOrder = 50;
constexpr engine::Vector2 kCardSize{900, 1300};

// Returns the added animation so that the caller can list it in the panel's m_elementAnims.
UIScale* Pop(engine::Component* element, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIScale>();
    anim->m_duration = duration;
    return anim;
}

}  // namespace

UIButtonRevive* BuildReviveOffer(const engine::Component* parent) {
    // Comes before any element, as the boxes below ask for sprites by name.
    ShellUi::RegisterSprites();
    if (!parent) parent = BuildLevelCanvas("ReviveCanvas", kOfferSortingOrder);
    auto* root = ShellUi::FullScreen("UIButtonRevive", parent);
    auto* offer = root->gameObject()->AddComponent<UIButtonRevive>();

    auto* main = ShellUi::FullScreen("main", root);
    main->gameObject()->AddComponent<engine::Image>()->color = ShellUi::kDim;
    offer->main = main->gameObject();
    offer->canvasGroup = main->gameObject()->AddComponent<engine::CanvasGroup>();
    // Must sit on `main` itself: UIButtonRevive::Show looks for the PanelBase there.
    auto* panel = main->gameObject()->AddComponent<PanelBase>();

    // The card holds every choice, so whatever the level shows below the dim never shows through them.
    // Card and choices shrink together when the room above the bottom ad zone is short.
    // The box also holds the ribbon, which stands out above the card's top edge.
    auto* offerBox =
        ShellUi::Node("Offer", main, ShellUi::kCenter, {0, -10}, kCardSize + engine::Vector2{0, 200});
    offerBox->gameObject()->AddComponent<FitInParent>();
    auto* card = ShellUi::Node("Card", offerBox, ShellUi::kCenter, {0, 0}, kCardSize);
    // Decorations are not raycast targets, so they cannot take presses meant for the choices.
    ShellUi::Box("Shadow", card, ShellUi::kCenter, {0, -18}, kCardSize, ShellUi::kInk.WithAlpha(0.45f))
        ->raycastTarget = false;
    ShellUi::Box("Back", card, ShellUi::kCenter, {0, 0}, kCardSize, ShellUi::kCard);

    ShellUi::Box("RibbonLip", card, ShellUi::kTop, {0, -12}, {780, 190}, ShellUi::Darker(ShellUi::kPink))
        ->raycastTarget = false;
    ShellUi::Box("Ribbon", card, ShellUi::kTop, {0, 0}, {780, 190}, ShellUi::kPink)->raycastTarget = false;
    ShellUi::Label("Title", card, "REVIVE?", 120, ShellUi::kWhite, ShellUi::kTop, {0, 4}, {760, 180});
    ShellUi::Label("Hint", card, "WATCH A VIDEO TO GO ON", 46, ShellUi::kInk.WithAlpha(0.7f), ShellUi::kTop,
                   {0, -170}, {820, 70});

    // The ring drains from full to empty as the seconds run out.
    auto* clock = ShellUi::Node("Clock", card, ShellUi::kCenter, {0, 180}, {500, 500});
    ShellUi::Box("Track", clock, ShellUi::kCenter, {0, 0}, {500, 500}, ShellUi::kInk, "Circle")
        ->raycastTarget = false;
    // A filled disc over the track; the 380 wide face created after it hides the middle, leaving a
    // ring (500 - 380) / 2 = 60 wide.
    auto* progress =
        ShellUi::Box("imgProgress", clock, ShellUi::kCenter, {0, 0}, {500, 500}, ShellUi::kYellow, "Circle");
    progress->raycastTarget = false;
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Radial360;
    progress->fillOrigin = 2;
    offer->imgProgress = progress;
    ShellUi::Box("Face", clock, ShellUi::kCenter, {0, 0}, {380, 380}, ShellUi::kInk, "Circle")
        ->raycastTarget = false;
    // The text is a placeholder until ShowTimer writes the real count.
    offer->tmpTimer =
        ShellUi::Label("tmpTimer", clock, "10", 220, ShellUi::kWhite, ShellUi::kCenter, {0, 6}, {360, 300});

    offer->button = ShellUi::TextButton("BtnRevive", card, "REVIVE", ShellUi::kGreen, ShellUi::kBottom,
                                        {0, 370}, {720, 210}, 104);
    // The label moves 60 to the right to make room for the icon, which spans x -285 to -175 on the
    // 720 wide button. The icon goes under the label's parent, so it moves with the face.
    if (engine::Transform* label = offer->button->transform()->Find("Face/Label")) {
        auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({60, 4});
        ShellUi::Box("AdIcon", label->parent(), ShellUi::kCenter, {-230, 4}, {110, 110}, ShellUi::kWhite,
                     "Play")
            ->raycastTarget = false;
    }

    // Added to the face and not to the button's root, so the label and icon shake while the
    // button's own rect keeps still.
    if (engine::Transform* face = offer->button->transform()->Find("Face"))
        face->gameObject()->AddComponent<UIShakeButton>()->_shakingRotation = {0, 0, 8};

    // A child of the box, not of the card, so it scales to fit with the box but takes no part in
    // the card's pop. It spans y -610 to -490, above the card's lower edge at -650.
    auto* noThanks = ShellUi::Label("BtnNoThanks", offerBox, "NO, THANKS", 64, ShellUi::kInk.WithAlpha(0.6f),
                                    ShellUi::kCenter, {0, -550}, {600, 120});
    // The link has no image behind it, so the text itself has to catch the press.
    noThanks->raycastTarget = true;
    auto* decline = noThanks->gameObject()->AddComponent<engine::Button>();
    decline->onClick.Add(offer, [offer] { offer->OnClickNothanks(); });

    panel->m_elementAnims = {Pop(card, 0.3f)};
    main->gameObject()->SetActive(false);
    return offer;
}
