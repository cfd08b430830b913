#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"
#include "game/shell/shop/CategorySkin.h"
#include "game/shell/shop/PlayerSkinDefine.h"
#include "game/shell/shop/RawPreviewChar.h"
#include "game/shell/shop/TypeBuyEquip.h"
#include "game/shell/shop/UIItemPlayerSkin.h"
#include "game/shell/shop/UIShopTab.h"

// The shop of skins: one tab per category, a grid of cells, a live preview of the selected skin, one
// button that buys or equips it, coins for a rewarded ad, and a close button behind an interstitial.
class PanelShop : public PanelBase {
public:
    // Raised with true when the shop opens and false when it closes.
    static inline engine::Event<bool> OnShowHide;

    static constexpr const char* kPreviewTexture = "ShopPreview";
    static constexpr engine::Vector3 kPreviewPosition{0, -1000, 0};
    static constexpr float kPreviewYaw = 120;
    static constexpr float kTextMarginBuy = 75;

    // Set in the scene.
    engine::Prefab _rawPreviewPrefab;
    engine::Ref<engine::Text> _tmpBtnBuyEquip;
    engine::Ref<engine::Text> _tmpCoinReward;
    engine::Ref<engine::Button> _btnEquip;
    engine::Ref<engine::GameObject> _iconCoinBuyEquip;
    engine::Ref<engine::ScrollRect> _scrollView;
    std::map<CategorySkin, engine::Ref<engine::GameObject>> _dictBG;
    // The dimming cover of each tab's button, on while the tab is not the current one.
    std::map<CategorySkin, engine::Ref<engine::Image>> _dictMaskButtonTab;
    std::string _sprEquipBlue;
    std::string _sprEquipGray;
    std::vector<engine::Ref<UIShopTab>> _uiTab;

    // The cell that shows the equipped marker.
    engine::Ref<UIItemPlayerSkin> ItemSkinEquipped;

    UIItemPlayerSkin* ItemSkinSelected() const;
    UIShopTab* TabSelecting() const { return _tabSelecting.get(); }
    RawPreviewChar* RawPreview() const { return _rawPreview.get(); }
    TypeBuyEquip typeBuyEquip() const { return _typeBuyEquip; }
    const std::optional<PlayerSkinDefine>& SkinSelect() const { return _skinSelect; }

    void OnEnable() override;
    void OnDisable() override;

    // Bound to the buttons in the scene.
    void OnClick_Tab(int categoryIndex);
    void Buy_Equip_OnClick();
    void WatchAds_OnClick();
    void Close_OnClick();

    void SelectItemSkin(const PlayerSkinDefine& skin);
    void ReloadByCategory(int categoryIndex);
    void UpdateColorBtnEquip(bool isBlue);
    void SetContentTransform(engine::RectTransform* content);

private:
    static std::int64_t Coins();
    void SetButtonText(const std::string& text, float leftMargin, bool coinIcon);
    void Equip();
    void Buy();
    void PayReward();

    TypeBuyEquip _typeBuyEquip = TypeBuyEquip::Equipped;
    std::optional<PlayerSkinDefine> _skinSelect;
    engine::Ref<RawPreviewChar> _rawPreview;
    engine::Ref<UIShopTab> _tabSelecting;
};
