/*
 * Keeps the current tab, the selected skin and the mode of the single action button, and turns
 * clicks into saved unlocks, equips and coin changes. A tab click goes through ReloadByCategory,
 * which swaps the grids; choosing a skin goes through SelectItemSkin, which updates the preview
 * and sets the mode that Buy_Equip_OnClick later acts on. Equip, Buy and PayReward change the
 * saved state first and then call SelectItemSkin again, so the button is worked out afresh from
 * the new state.
 */
#include "game/shell/shop/PanelShop.h"

#include <string>

#include "engine/math/Saturating.h"
#include "engine/math/QuaternionMath.h"
#include "game/core/Constrains.h"
#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/shell/ads/ShellAds.h"

namespace {

void LogButton(const char* buttonName) { ServiceHooks::Analytics().LogEvent("Button_Click", "Button_Name", buttonName); }

}  // namespace

std::int64_t PanelShop::Coins() {
    GameMaster* master = GameMaster::I();
    return master ? master->COIN() : 0;
}

UIItemPlayerSkin* PanelShop::ItemSkinSelected() const {
    UIShopTab* tab = _tabSelecting.get();
    return tab ? tab->ItemSelecting() : nullptr;
}

void PanelShop::OnEnable() {
    // The preview is instantiated at the first opening and reused afterwards; it has no parent, so
    // OnDisable has to hide it explicitly.
    if (!_rawPreview) {
        engine::GameObject* preview = engine::Object::Instantiate(_rawPreviewPrefab, kPreviewPosition,
                                                                  engine::Quat::Euler(0, kPreviewYaw, 0), nullptr);
        _rawPreview = preview->GetComponent<RawPreviewChar>();
        if (!_rawPreview) Log::Error("Shop: the preview template has no RawPreviewChar");
    }
    if (auto* preview = _rawPreview.get()) preview->Show();
    for (const auto& t : _uiTab)
        if (auto* tab = t.get()) tab->SetPanelShop(this);
    if (!_tabSelecting) ReloadByCategory(static_cast<int>(CategorySkin::Normal));
    if (auto* reward = _tmpCoinReward.get()) reward->text = std::to_string(Constrains::CoinWatchAdsInShop);
    ServiceHooks::Banner().ShowBanner();
    OnShowHide.Raise(true);
}

void PanelShop::OnDisable() {
    // Nothing looks at the preview while the shop is closed; its camera stops drawing.
    if (auto* preview = _rawPreview.get()) preview->Hide();
    EventManager::CloseShop();
    OnShowHide.Raise(false);
}

void PanelShop::OnClick_Tab(int categoryIndex) {
    PlayFXClick();
    if (auto* preview = _rawPreview.get()) preview->ReloadSkin();
    ReloadByCategory(categoryIndex);
}

void PanelShop::ReloadByCategory(int categoryIndex) {
    bool known = false;
    // Checked before anything is touched: without a match the loop below would hide every tab.
    for (const auto& t : _uiTab)
        if (auto* tab = t.get()) known = known || static_cast<int>(tab->category) == categoryIndex;
    if (!known) {
        Log::Error("Shop: no tab for category ", categoryIndex, "; ignored");
        return;
    }
    for (const auto& t : _uiTab) {
        UIShopTab* tab = t.get();
        if (!tab) continue;
        const bool current = static_cast<int>(tab->category) == categoryIndex;
        if (current) {
            _tabSelecting = tab;
            tab->Show();
            tab->Reload();
            if (auto* button = _btnEquip.get()) button->gameObject()->SetActive(tab->ItemSelecting() != nullptr);
        } else {
            tab->Hide();
        }
        // operator[] adds an empty Ref for a category the scene did not fill in, and the null test
        // then skips it.
        if (auto* bg = _dictBG[tab->category].get()) bg->SetActive(current);
        if (auto* mask = _dictMaskButtonTab[tab->category].get()) mask->SetEnabled(!current);
    }
    // Applied after the tabs, so the preview shows the selected skin even when OnClick_Tab has
    // just reset it with ReloadSkin.
    if (_skinSelect)
        if (auto* preview = _rawPreview.get()) preview->UpdateSkin(_skinSelect->ID);
}

void PanelShop::SetButtonText(const std::string& text, float leftMargin, bool coinIcon) {
    if (auto* label = _tmpBtnBuyEquip.get()) {
        label->text = text;
        label->margin.x = leftMargin;
    }
    if (auto* icon = _iconCoinBuyEquip.get()) icon->SetActive(coinIcon);
}

void PanelShop::SelectItemSkin(const PlayerSkinDefine& skin) {
    // Equip, Buy and PayReward pass the stored skin back in, so this may assign a value to itself;
    // what those calls need is the fresh look at the saved state below.
    _skinSelect = skin;
    if (auto* preview = _rawPreview.get()) preview->UpdateSkin(skin.ID);
    if (auto* button = _btnEquip.get()) button->gameObject()->SetActive(true);
    if (skin.IsEquipped()) {
        _typeBuyEquip = TypeBuyEquip::Equipped;
        SetButtonText("Equipped", 0, false);
        UpdateColorBtnEquip(true);
    } else if (!skin.IsUnlock()) {
        _typeBuyEquip = TypeBuyEquip::Buy;
        SetButtonText(std::to_string(skin.price), kTextMarginBuy, true);
        // An exact amount is enough: with a price of 500, 499 coins give the gray face and red
        // text, 500 the blue face and white text.
        UpdateColorBtnEquip(Coins() >= skin.price);
    } else {
        _typeBuyEquip = TypeBuyEquip::Equip;
        SetButtonText("Equip", 0, false);
        UpdateColorBtnEquip(true);
    }
}

void PanelShop::UpdateColorBtnEquip(bool isBlue) {
    if (auto* button = _btnEquip.get())
        if (auto* face = dynamic_cast<engine::Image*>(button->target())) face->sprite = isBlue ? _sprEquipBlue : _sprEquipGray;
    if (auto* label = _tmpBtnBuyEquip.get()) label->color = isBlue ? engine::Color::White() : engine::Color::Red();
}

void PanelShop::SetContentTransform(engine::RectTransform* content) {
    if (auto* scroll = _scrollView.get()) scroll->content = content;
}

void PanelShop::Buy_Equip_OnClick() {
    // The mode is read once per click, so a purchase that turns the button into Equip does not
    // also equip the skin.
    switch (_typeBuyEquip) {
        case TypeBuyEquip::Equip: Equip(); break;
        case TypeBuyEquip::Buy: Buy(); break;
        case TypeBuyEquip::Equipped: break;
    }
    PlayFXClick();
}

void PanelShop::Equip() {
    DataManager* data = DataManager::I();
    if (!_skinSelect || !data) return;
    const int id = _skinSelect->ID;
    LogButton("Shop_Equip");
    ServiceHooks::Analytics().LogEvent("Select_Skin", "SkinName", std::to_string(id));
    data->GameData().EquipSkin(id);
    data->SaveData();
    SelectItemSkin(*_skinSelect);
    // The old marker goes off before the new one comes on, so equipping the cell that is already
    // marked leaves it marked.
    if (auto* old = ItemSkinEquipped.get()) old->Equip(false);
    if (auto* selected = ItemSkinSelected()) {
        ItemSkinEquipped = selected;
        selected->Equip(true);
    }
}

void PanelShop::Buy() {
    DataManager* data = DataManager::I();
    GameMaster* master = GameMaster::I();
    if (!_skinSelect || !data || !master) return;
    const std::int64_t coins = master->COIN();
    // Too few coins ends the purchase before anything is logged or changed, in step with the red
    // label; an equal amount goes through and leaves 0.
    if (coins < _skinSelect->price) return;
    const int id = _skinSelect->ID;
    LogButton("Shop_Buy");
    ServiceHooks::Analytics().LogEvent("Unlock_Skin", "SkinName", std::to_string(id));
    data->GameData().UnlockItem(id);
    // Saves both changes in one write and announces the coins.
    master->SetCOIN(coins - _skinSelect->price);
    SelectItemSkin(*_skinSelect);
    if (auto* tab = _tabSelecting.get()) tab->Reload();
}

void PanelShop::WatchAds_OnClick() {
    PlayFXClick();
    // A reward that arrives after the shop's scene has gone does nothing.
    ShellAds::Rewarded("Shop_GetMoreMoney", [shop = engine::Ref<PanelShop>(this)] {
        if (auto* self = shop.get()) self->PayReward();
    });
}

void PanelShop::PayReward() {
    LogButton("Shop_GetMoreMoney");
    // Saturating addition holds the balance at the 64-bit limit instead of letting it wrap to a
    // negative one.
    if (GameMaster* master = GameMaster::I()) master->SetCOIN(engine::SaturatingAdd<std::int64_t>(master->COIN(), Constrains::CoinWatchAdsInShop));
    // The tab is reloaded first and the selected skin last, because SelectItemSkin is what
    // recolours the buy button for the new balance.
    if (auto* tab = _tabSelecting.get()) ReloadByCategory(static_cast<int>(tab->category));
    if (_skinSelect) SelectItemSkin(*_skinSelect);
}

void PanelShop::Close_OnClick() {
    PlayFXClick();
    LogButton("Shop_Close");
    ShellAds::Interstitial("Shop_Close", [shop = engine::Ref<PanelShop>(this)] {
        if (auto* self = shop.get()) self->gameObject()->SetActive(false);
    });
}
