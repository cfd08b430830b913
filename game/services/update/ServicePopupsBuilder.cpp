/*
 * Builds the two service popups in code and joins them to the components that run them. Both are
 * full-screen sheets with the same card layout, on one canvas parented to the services object. The
 * sheets come first because the components are then handed their objects and buttons.
 */
#include "game/services/update/ServicePopupsBuilder.h"

#include "engine/ui/Canvas.h"
#include "game/core/ui/ShellUi.h"
#include "game/services/update/InAppUpdateManager.h"
#include "game/services/update/PanelNoInternet.h"

namespace {

// Above the scenes and the scene-switch overlay, below the full-screen ad.
constexpr int kPopupsSortingOrder = 30000;

using engine::Vector2;
using S = ShellUi;

// A dimmed screen that takes every touch, with a card in its middle.
engine::RectTransform* Sheet(const char* name, const engine::Component* parent, float cardHeight) {
    // The dim image covers the whole screen and stays a touch target, while the card gives that
    // up, so a touch on the card falls through to the dim image and not to the game below.
    auto* screen = S::FullScreen(name, parent);
    screen->gameObject()->AddComponent<engine::Image>()->color = S::kDim;
    S::Box("Card", screen, S::kCenter, {0, 0}, {900, cardHeight}, S::kCard)->raycastTarget = false;
    return screen;
}

}  // namespace

ServicePopups BuildServicePopups(engine::GameObject& services) {
    S::RegisterSprites();
    auto* canvas = engine::Canvas::Create("ServicePopups", kPopupsSortingOrder, services.transform());

    auto* update = Sheet("UpdatePopup", canvas, 820);
    // The parts hang on the screen and not on the card, but both are centred, so the offsets read
    // as distances from the card's middle.
    S::Box("Badge", update, S::kCenter, {0, 230}, {200, 200}, S::kBlue, "Circle")->raycastTarget = false;
    S::Box("Arrow", update, S::kCenter, {0, 230}, {110, 110}, S::kWhite, "Arrow")->transform()->SetLocalEulerAngles({0, 0, 90});
    S::Label("Title", update, "UPDATE AVAILABLE", 76, S::kInk, S::kCenter, {0, 60}, {860, 100});
    S::Label("Text", update, "A new version of the game is out.", 44, S::Darker(S::kInk, 1), S::kCenter, {0, -30}, {860, 70});
    S::Label("Text2", update, "Update to keep playing.", 44, S::kInk, S::kCenter, {0, -90}, {860, 70});
    auto* updateButton = S::TextButton("BtnUpdate", update, "UPDATE", S::kGreen, S::kCenter, {0, -260}, {560, 160}, 80);

    auto* offline = Sheet("PanelNoInternet", canvas, 820);
    S::Box("Badge", offline, S::kCenter, {0, 230}, {200, 200}, S::kPink, "Circle")->raycastTarget = false;
    S::Box("Cross", offline, S::kCenter, {0, 230}, {120, 120}, S::kWhite, "Cross")->raycastTarget = false;
    S::Label("Title", offline, "NO INTERNET", 76, S::kInk, S::kCenter, {0, 60}, {860, 100});
    S::Label("Text", offline, "Check your connection", 44, S::kInk, S::kCenter, {0, -30}, {860, 70});
    S::Label("Text2", offline, "to go on playing.", 44, S::kInk, S::kCenter, {0, -90}, {860, 70});
    auto* okButton = S::TextButton("BtnOk", offline, "WI-FI SETTINGS", S::kTeal, S::kCenter, {0, -260}, {640, 160}, 64);
    // Starts hidden to match _isShow, which starts false; otherwise the panel would be visible
    // before OnShow ever ran.
    offline->gameObject()->SetActive(false);

    ServicePopups made;
    made.update = services.AddComponent<InAppUpdateManager>();
    made.update->updatePopup = update->gameObject();
    made.update->updateButton = updateButton;
    // Sits on the services object and not on the sheet it switches, so hiding the sheet does not
    // stop the Update that has to show it again. Its Awake subscribes to _btnOk once, so the
    // fields must be filled before Awake runs.
    made.offline = services.AddComponent<PanelNoInternet>();
    made.offline->_content = offline->gameObject();
    made.offline->_btnOk = okButton;
    return made;
}
