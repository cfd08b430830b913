/*
 * Builds a tab's cells from its catalogue and keeps one of them selected. Reload adds missing
 * cells, loads every live cell again and then repeats the selection, which passes the skin to the
 * shop. Show makes this tab's holder the content of the shop's scroll view.
 */
#include "game/shell/shop/UIShopTab.h"

#include "game/core/Log.h"
#include "game/shell/shop/PanelShop.h"

engine::RectTransform* UIShopTab::RectTransformHolder() {
    // Looked up once and kept, so a holder set after the first call has no effect while the kept
    // one lives.
    if (!_rectHolder) _rectHolder = holder ? holder.get() : gameObject()->GetComponent<engine::RectTransform>();
    return _rectHolder.get();
}

void UIShopTab::Show() {
    gameObject()->SetActive(true);
    if (auto* shop = panelShop.get())
        if (auto* scroll = shop->_scrollView.get()) scroll->content = RectTransformHolder();
}

void UIShopTab::Hide() { gameObject()->SetActive(false); }

void UIShopTab::Reload() {
    static const std::vector<SkinInfo> kNone;
    if (!itemProfileSO) Log::Error("Shop tab '", gameObject()->name(), "' has no catalogue");
    const auto& infos = itemProfileSO ? itemProfileSO->skinInfos : kNone;
    engine::RectTransform* parent = RectTransformHolder();
    // With 4 cells and 6 entries, two cells are added. Cells beyond a shorter catalogue stay and
    // are loaded without a skin.
    while (itemSpawnedList.size() < infos.size()) {
        engine::GameObject* cell = engine::Object::Instantiate(itemPrefab, parent ? parent->transform() : transform());
        auto* item = cell->GetComponent<UIItemPlayerSkin>();
        if (!item) {
            Log::Error("Shop tab '", gameObject()->name(), "': the cell template has no UIItemPlayerSkin");
            engine::Object::Destroy(cell);
            // Going on would loop forever, as the list does not grow without the component.
            break;
        }
        itemSpawnedList.emplace_back(item);
    }
    for (std::size_t i = 0; i < itemSpawnedList.size(); ++i) {
        UIItemPlayerSkin* item = itemSpawnedList[i].get();
        if (!item) continue;
        std::optional<PlayerSkinDefine> define;
        if (i < infos.size()) define = PlayerSkinDefine(infos[i], category);
        item->LoadUI(panelShop.get(), this, define);
        // The equipped skin is a fallback for when nothing is selected, so the player's choice
        // survives a reload.
        if (!_itemSelecting && define && define->IsEquipped()) _itemSelecting = item;
    }
    // Selecting again refreshes the shop's button for it.
    if (auto* selected = _itemSelecting.get()) selected->Select(true);
}
