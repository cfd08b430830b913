#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/shop/CategorySkin.h"
#include "game/shell/shop/ItemProfileSO.h"
#include "game/shell/shop/UIItemPlayerSkin.h"

class PanelShop;

// One tab of the shop: its catalogue and the grid of cells made from it, once per entry and reused on
// every reload. Its holder is the scroll view's content while the tab is shown.
class UIShopTab : public engine::Component {
public:
    // The template cell; its root carries a UIItemPlayerSkin.
    engine::Prefab itemPrefab;
    std::vector<engine::Ref<UIItemPlayerSkin>> itemSpawnedList;
    CategorySkin category = CategorySkin::Normal;
    std::shared_ptr<const ItemProfileSO> itemProfileSO;
    // The cells' parent; this object when unset.
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<PanelShop> panelShop;

    CategorySkin Category() const { return category; }
    UIItemPlayerSkin* ItemSelecting() const { return _itemSelecting.get(); }
    void SetItemSelecting(UIItemPlayerSkin* item) { _itemSelecting = item; }
    engine::RectTransform* RectTransformHolder();
    const std::vector<engine::Ref<UIItemPlayerSkin>>& AllItems() const { return itemSpawnedList; }

    void Show();
    void Hide();
    void Reload();
    void SetPanelShop(PanelShop* shop) { panelShop = shop; }

private:
    engine::Ref<UIItemPlayerSkin> _itemSelecting;
    engine::Ref<engine::RectTransform> _rectHolder;
};
