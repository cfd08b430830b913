#pragma once

#include <optional>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/shell/shop/PlayerSkinDefine.h"

class PanelShop;
class UIShopTab;

// One cell of a shop tab: the skin's icon, its lock, and the selected and equipped markers. A cell
// past the end of its catalogue shows as unavailable.
class UIItemPlayerSkin : public engine::Component {
public:
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _equipped;
    engine::Ref<engine::GameObject> _unavailable;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _icLock;
    engine::Color _colorUnlock = engine::Color::White();
    engine::Color _colorLock = engine::Color::White();

    const std::optional<PlayerSkinDefine>& SkinDefine() const { return _skinDefine; }

    void LoadUI(PanelShop* panelShop, UIShopTab* tab, const std::optional<PlayerSkinDefine>& skinDefine);
    // The marker, and with true the shop's selection of this skin.
    void Select(bool isSelect);
    // The marker, and with true this skin as the equipped one (not saved).
    void Equip(bool isEquip);
    // Bound to the cell's button.
    void OnClick();

private:
    engine::Ref<PanelShop> _panelShop;
    std::optional<PlayerSkinDefine> _skinDefine;
    engine::Ref<UIShopTab> _tab;
};
