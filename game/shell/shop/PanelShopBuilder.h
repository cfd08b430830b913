#pragma once

#include <array>

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine
class PanelShop;
class UICoinBoard;
class UIShopTab;

struct PanelShopParts {
    PanelShop* panel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* watchAdsButton = nullptr;
    engine::Button* buyEquipButton = nullptr;
    // Normal, then Epic.
    std::array<engine::Button*, 2> tabButtons{};
    std::array<UIShopTab*, 2> tabs{};
    engine::RawImage* preview = nullptr;
    // The player's coins, over the preview.
    UICoinBoard* coinBoard = nullptr;
};

// Above the scene's own canvases and the start panel, below the settings.
inline constexpr int kPanelShopSortingOrder = 18;

// Lays out the shop on a canvas of its own: a dimmed screen and a card with the title and close
// button, the live preview with the coin board, the coins-for-an-ad and buy-or-equip buttons, the two tabs and the grid of
// skins. The panel is left inactive; the start panel opens it.
PanelShopParts BuildPanelShop(int sortingOrder = kPanelShopSortingOrder);
