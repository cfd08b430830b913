/*
 * Fills one shop cell from an optional skin and passes clicks on to the tab and the shop. LoadUI
 * stores the shop, tab and skin that Select, Equip and OnClick rely on, so it has to run first. A
 * click moves the tab's selection here, then Select hands the skin to the shop.
 */
#include "game/shell/shop/UIItemPlayerSkin.h"

#include "game/core/DataManager.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/UIShopTab.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* go = object.get()) go->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject()->SetActive(shown);
}

}  // namespace

void UIItemPlayerSkin::LoadUI(PanelShop* panelShop, UIShopTab* tab, const std::optional<PlayerSkinDefine>& skinDefine) {
    _panelShop = panelShop;
    _tab = tab;
    _skinDefine = skinDefine;
    if (!skinDefine) {
        // Cells are reused, so markers left from an earlier skin have to go before the unavailable
        // look is shown.
        SetShown(_selected, false);
        SetShown(_equipped, false);
        SetShown(_icon, false);
        SetShown(_icLock, false);
        SetShown(_unavailable, true);
        return;
    }
    const bool unlocked = skinDefine->IsUnlock();
    SetShown(_unavailable, false);
    if (auto* icon = _icon.get()) {
        icon->sprite = skinDefine->Icon;
        icon->color = unlocked ? _colorUnlock : _colorLock;
        icon->gameObject()->SetActive(true);
    }
    SetShown(_icLock, !unlocked);
    // The tab holds the selection, so a reload brings the marker back on the same cell.
    SetShown(_selected, tab && tab->ItemSelecting() == this);
    const bool equipped = skinDefine->IsEquipped();
    SetShown(_equipped, equipped);
    if (equipped && panelShop) panelShop->ItemSkinEquipped = this;
}

void UIItemPlayerSkin::Select(bool isSelect) {
    SetShown(_selected, isSelect);
    if (!isSelect || !_skinDefine) return;
    if (auto* shop = _panelShop.get()) shop->SelectItemSkin(*_skinDefine);
}

void UIItemPlayerSkin::Equip(bool isEquip) {
    SetShown(_equipped, isEquip);
    if (!isEquip || !_skinDefine) return;
    if (DataManager* data = DataManager::I()) data->GameData().EquipSkin(_skinDefine->ID);
}

void UIItemPlayerSkin::OnClick() {
    if (_skinDefine) {
        if (auto* tab = _tab.get()) {
            UIItemPlayerSkin* previous = tab->ItemSelecting();
            // The old marker is hidden before the tab forgets that cell; a second click on the
            // selected cell skips this.
            if (previous && previous != this) SetShown(previous->_selected, false);
            tab->SetItemSelecting(this);
        }
        Select(true);
    }
    // An unavailable cell still plays the click, though it selects nothing.
    if (auto* shop = _panelShop.get()) shop->PlayFXClick();
}
