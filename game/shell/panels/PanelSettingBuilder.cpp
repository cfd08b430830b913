/*
 * Builds the settings panel on its own canvas: a dim layer at the back, then a card with three
 * switch rows, a privacy button and two buttons that close it. Row makes one line and returns its
 * toggle, while BuildPanelSetting stacks the lines, wires the clicks and lists the opening
 * animations. The sprites are registered before the first part is placed, and the panel is hidden
 * as the last step.
 */
#include "game/shell/panels/PanelSettingBuilder.h"

#include "game/services/consent/ButtonPrivacyOption.h"
#include "game/services/consent/ButtonPrivacyOptionChecker.h"

#include "engine/ui/Canvas.h"

#include "game/core/components/FitInParent.h"
#include "game/core/panels/UIFade.h"
#include "game/core/panels/UIScale.h"
#include "game/core/sound/ToogleSoundSprite.h"
#include "game/shell/panels/AdZoneInset.h"
#include "game/shell/panels/PanelSetting.h"
#include "game/shell/ui/ShellUi.h"

namespace {

constexpr engine::Vector2 kCardSize{900, 1120};
constexpr float kRowHeight = 150;

// Parts sit side by side, measured from the row's centre: the icon disc covers x -370 to -240, the
// label -215 to 155 and the switch 180 to 380, inside a half-width of 390. A wider part needs its
// neighbours moved.
ToogleSoundSprite* Row(engine::RectTransform* card, const char* name, const char* label, const char* icon,
                       engine::Color iconColor, float y, TypeToogle type) {
    auto* row = ShellUi::Node(name, card, ShellUi::kCenter, {0, y}, {780, kRowHeight});
    ShellUi::Box("Back", row, ShellUi::kCenter, {0, 0}, {780, kRowHeight}, ShellUi::kInk.WithAlpha(0.06f))
        ->raycastTarget = false;
    ShellUi::Box("IconBack", row, ShellUi::kCenter, {-305, 0}, {130, 130}, iconColor, "Circle")
        ->raycastTarget = false;
    ShellUi::Box("Icon", row, ShellUi::kCenter, {-305, 0}, {80, 80}, ShellUi::kWhite, icon)->raycastTarget =
        false;
    auto* text =
        ShellUi::Label("Label", row, label, 62, ShellUi::kInk, ShellUi::kCenter, {-30, 0}, {370, 120});
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->enableAutoSizing = true;
    text->fontSizeMin = 36;
    text->fontSizeMax = 62;

    // The one box of the row that stays a raycast target, so the switch takes the tap and the
    // other boxes do not.
    auto* image = ShellUi::Box("Switch", row, ShellUi::kCenter, {280, 0}, {200, 100}, ShellUi::kWhite,
                               ShellUi::kSwitchOn);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    auto* toggle = image->gameObject()->AddComponent<ToogleSoundSprite>();
    toggle->_type = type;
    toggle->_img = image;
    toggle->_spriteOnOff = {ShellUi::kSwitchOn, ShellUi::kSwitchOff};
    // A copy of the position at build time: code that moves the switch later must set it again.
    toggle->_initPos = image->transform()->localPosition();
    button->onClick.Add(toggle, &ToogleSoundSprite::ClickMe);
    return toggle;
}

}  // namespace

PanelSettingParts BuildPanelSetting(int sortingOrder) {
    ShellUi::RegisterSprites();
    PanelSettingParts parts;
    auto* canvas = engine::Canvas::Create("CanvasSetting", sortingOrder);
    auto* root = ShellUi::FullScreen("PanelSetting", canvas);
    auto* panel = root->gameObject()->AddComponent<PanelSetting>();
    parts.panel = panel;

    auto* dimRect = ShellUi::FullScreen("Dim", root);
    auto* dim = dimRect->gameObject()->AddComponent<engine::Image>();
    dim->color = ShellUi::kDim;
    auto* fade = dimRect->gameObject()->AddComponent<UIFade>();
    // The same colour at zero alpha, so the fade changes the opacity and not the tint.
    fade->_hideValue = ShellUi::kDim.WithAlpha(0);
    fade->_showValue = ShellUi::kDim;
    fade->m_duration = 0.2f;

    // The card stands in the room above the bottom ad zone, whatever the zone holds, and shrinks to fit it.
    auto* room = ShellUi::FullScreen("Room", root);
    room->gameObject()->AddComponent<AdZoneInset>()->_follow = AdZoneInset::Follow::AnyAd;
    // Fit and Card are separate nodes of one size, so that the scale that fits the room and the
    // scale of the card's pop do not overwrite each other on one transform.
    auto* fit = ShellUi::Node("Fit", room, ShellUi::kCenter, {0, 0}, kCardSize);
    fit->gameObject()->AddComponent<FitInParent>();
    auto* card = ShellUi::Node("Card", fit, ShellUi::kCenter, {0, 0}, kCardSize);
    ShellUi::Box("Shadow", card, ShellUi::kCenter, {0, -18}, kCardSize, ShellUi::kInk.WithAlpha(0.35f))
        ->raycastTarget = false;
    ShellUi::Box("Back", card, ShellUi::kCenter, {0, 0}, kCardSize, ShellUi::kCard);
    ShellUi::Box("Header", card, ShellUi::kTop, {0, -110}, {900, 220}, ShellUi::kBlue)->raycastTarget = false;
    ShellUi::Label("Title", card, "SETTINGS", 88, ShellUi::kWhite, ShellUi::kTop, {-20, -110}, {600, 180});

    // Rows, PRIVACY and OK from the header down, each clear of the next.
    parts.sound =
        Row(card, "Sound", "SOUND", ShellUi::kSpeaker, ShellUi::kTeal, 240, TypeToogle::ToogleSound);
    // From the card's centre the header ends at 340 and the rows, 150 high, span 315 to 165, 145
    // to -5 and -25 to -175. PRIVACY follows at -215 to -325 and OK at -340 to -500, above the
    // card's edge at -560.
    parts.music = Row(card, "Music", "MUSIC", ShellUi::kNote, ShellUi::kPink, 70, TypeToogle::TooggleMusic);
    parts.haptic =
        Row(card, "Haptic", "VIBRATION", ShellUi::kPhone, ShellUi::kYellow, -100, TypeToogle::ToogleHapic);

    parts.closeButton =
        ShellUi::IconButton("BtnClose", card, "Cross", ShellUi::kPink, ShellUi::kTopRight, {-85, -110}, 110);
    parts.okButton =
        ShellUi::TextButton("BtnOk", card, "OK", ShellUi::kGreen, ShellUi::kBottom, {0, 140}, {460, 160}, 90);

    // Offered only where the consent platform says the user must be able to change their choices.
    auto* privacy = ShellUi::TextButton("BtnPrivacy", card, "PRIVACY", ShellUi::kBlue, ShellUi::kBottom, {0, 290},
                                        {460, 110}, 56);
    privacy->onClick.Add(static_cast<PanelBase*>(panel), &PanelBase::PlayFXClick);
    auto* privacyOption = privacy->gameObject()->AddComponent<Mirq::GoogleMobileAds::ButtonPrivacyOption>();
    // The checker sits on the card and not on the button it refers to, so hiding the button leaves
    // the checker's own object active.
    card->gameObject()->AddComponent<Mirq::GoogleMobileAds::ButtonPrivacyOptionChecker>()->_buttonPrivacyOption = privacyOption;
    parts.privacyButton = privacy;

    auto* pop = card->gameObject()->AddComponent<UIScale>();
    pop->m_duration = 0.3f;
    panel->m_elementAnims = {fade, pop};

    // The privacy button is left out of this loop: it clicks but keeps the panel open.
    for (auto* button : {parts.closeButton, parts.okButton}) {
        button->onClick.Add(static_cast<PanelBase*>(panel), &PanelBase::PlayFXClick);
        button->onClick.Add(panel, [panel] { panel->DeActiveMe(); });
    }
    root->gameObject()->SetActive(false);
    return parts;
}
