/*
 * Builds the lobby's start panel: the title block and corner buttons hang from the top edge, while
 * shop, start and booster slot are stacked up from kLowerEdge. BuildPanelStart places the parts
 * first, then hands the bottom ones to AdZoneClearance, lists the opening animations and wires the
 * clicks last. Pop and Drop only add and time an animation; the panel knows of it through
 * m_elementAnims.
 */
#include "game/shell/panels/PanelStartBuilder.h"

#include "game/core/components/UIScaleButton.h"

#include "game/core/panels/UIMove.h"
#include "game/core/panels/UIScale.h"
#include "game/shell/panels/AdZoneClearance.h"
#include "game/shell/panels/PanelSetting.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/ui/RoundBarBuilder.h"
#include "game/shell/ui/ShellUi.h"

namespace {

constexpr float kStartHeight = 180;
constexpr float kGap = 16;
constexpr float kBoosterScale = 0.76f;
// The height the row takes on screen: 200 * 0.76 = 152 units.
constexpr float kBoosterRow = 200 * kBoosterScale;

// The lower edge of what a player taps, in canvas units from the bottom, while the bottom ad zone is
// empty; AdZoneClearance lifts it above an ad.
constexpr float kLowerEdge = 220;

UIScale* Pop(engine::Component* element, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIScale>();
    anim->m_duration = duration;
    return anim;
}

// Reads the element's present position as the resting place, so call it once the element is
// placed. A positive fromAbove puts the hidden position that many units higher.
UIMove* Drop(engine::RectTransform* element, float fromAbove, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIMove>();
    anim->_showPos = element->anchoredPosition3D();
    anim->_hidePos = anim->_showPos + engine::Vector3(0, fromAbove, 0);
    anim->_ease = engine::Ease::OutCubic;
    anim->m_duration = duration;
    return anim;
}

}  // namespace

PanelStartParts BuildPanelStart(const engine::Component* parent, const std::string& title,
                                const std::string& subtitle, PanelBase* shop, PanelSetting* setting) {
    ShellUi::RegisterSprites();
    PanelStartParts parts;
    auto* root = ShellUi::FullScreen("PanelStart", parent);
    auto* panel = root->gameObject()->AddComponent<PanelStart>();
    parts.panel = panel;

    auto* header = ShellUi::Node("Header", root, ShellUi::kTop, {0, -330}, {960, 330});
    // The same size as the title box but 14 units lower, so a darker strip shows beneath it as an
    // edge.
    ShellUi::Box("Lip", header, ShellUi::kCenter, {0, 36}, {900, 210}, ShellUi::Darker(ShellUi::kPink))
        ->raycastTarget = false;
    ShellUi::Box("Title", header, ShellUi::kCenter, {0, 50}, {900, 210}, ShellUi::kPink)->raycastTarget =
        false;
    parts.title = ShellUi::Label("TitleText", header, title, 112, ShellUi::kWhite, ShellUi::kCenter, {0, 54},
                                 {860, 200});
    // The caller's title can be of any length: it shrinks from 112 towards 48 to stay inside its
    // box.
    parts.title->enableAutoSizing = true;
    parts.title->fontSizeMin = 48;
    parts.title->fontSizeMax = 112;
    ShellUi::Box("SubtitleBack", header, ShellUi::kCenter, {0, -108}, {720, 96},
                 ShellUi::kInk.WithAlpha(0.78f))
        ->raycastTarget = false;
    parts.subtitle = ShellUi::Label("Subtitle", header, subtitle, 52, ShellUi::kYellow, ShellUi::kCenter,
                                    {0, -106}, {700, 90});
    parts.subtitle->enableAutoSizing = true;
    parts.subtitle->fontSizeMin = 28;
    parts.subtitle->fontSizeMax = 52;

    parts.settingButton = ShellUi::IconButton("BtnSetting", root, "Gear", ShellUi::kBlue, ShellUi::kTopRight,
                                              {-100, -100}, 130);
    parts.removeAdsButton = ShellUi::IconButton("BtnRemoveAds", root, ShellUi::kNoAds, ShellUi::kYellow,
                                                ShellUi::kTopLeft, {110, -110}, 150);
    // The panel needs this reference to hide the button, which it does in Start and not here.
    panel->_btnRemoveAds = parts.removeAdsButton;

    // What a player taps; the shop beside START, clear of the booster row above it.
    const float base = kLowerEdge;
    // With base at 220 the holder spans 220 to 480 above the bottom and START 220 to 400, so both
    // rest on the same lower edge.
    auto* shopHolder = ShellUi::Node("Shop", root, ShellUi::kBottomRight, {-100, base + 130}, {200, 260});
    parts.shopButton = ShellUi::IconButton("BtnShop", shopHolder, ShellUi::kShirt, ShellUi::kTeal,
                                           ShellUi::kTop, {0, -88}, 170);
    ShellUi::Box("ShopTag", shopHolder, ShellUi::kBottom, {0, 36}, {180, 68}, ShellUi::kInk)->raycastTarget =
        false;
    ShellUi::Label("ShopText", shopHolder, "SHOP", 46, ShellUi::kWhite, ShellUi::kBottom, {0, 38}, {180, 68});

    // Two offers side by side, scaled so the row clears the shop.
    parts.boosterSlot =
        ShellUi::Node("BoosterSlot", root, ShellUi::kBottom, {0, base + kStartHeight + kGap + kBoosterRow * 0.5f}, {900, 200});
    // The slot's children are laid out in 900 by 200 units and appear at 684 by 152. Its centre at
    // 220 + 180 + 16 + 76 = 492 gives a span of 416 to 568, which is 16 above START.
    parts.boosterSlot->transform()->SetLocalScale({kBoosterScale, kBoosterScale, 1});
    parts.startButton = ShellUi::TextButton("BtnStart", root, "START", ShellUi::kGreen, ShellUi::kBottom,
                                            {0, base + kStartHeight * 0.5f}, {560, kStartHeight}, 104);
    // Where the player stands in the round, between the corner buttons.
    parts.roundBar = RoundBarBuilder::Build(root, ShellUi::kTop, {0, -100});

    // Above the bottom ad zone while it holds an ad.
    auto* clearance = root->gameObject()->AddComponent<AdZoneClearance>();
    // Only parts anchored to the bottom belong here; a new one placed low down must be added.
    clearance->_lifted = {shopHolder, parts.boosterSlot,
                          parts.startButton->GetComponent<engine::RectTransform>()};

    // The face breathes; the holder is left to the panel's own pop.
    if (engine::Transform* face = parts.startButton->transform()->Find("Face"))
        face->gameObject()->AddComponent<UIScaleButton>()->_valueScale = {1.06f, 1.06f, 1};
    // The header's lowest part ends 486 below the top edge (330 + 108 + 48), so a drop from 520
    // higher starts 34 units off the screen.
    panel->m_elementAnims = {Drop(header, 520, 0.35f), Pop(parts.settingButton, 0.25f),
                             Pop(parts.removeAdsButton, 0.25f), Pop(shopHolder, 0.3f),
                             Pop(parts.startButton, 0.35f)};

    panel->_panelShop = shop;
    parts.startButton->onClick.Add(panel, &PanelStart::StartGame_OnClick);
    parts.shopButton->onClick.Add(panel, &PanelStart::Shop_OnClick);
    parts.removeAdsButton->onClick.Add(panel, &PanelStart::RemoveAds_OnClick);
    parts.settingButton->onClick.Add(panel, &PanelStart::Setting_OnClick);
    if (setting) {
        // The handler keeps a Ref and tests it at each click instead of trusting the raw pointer.
        // Without a settings panel the button still clicks and logs through Setting_OnClick.
        engine::Ref<PanelSetting> target(setting);
        parts.settingButton->onClick.Add(panel, [target] {
            if (auto* s = target.get()) s->ActiveMe();
        });
    }
    return parts;
}
