#pragma once

#include "engine/core/Core.h"

class NativeAdsBillboard;
class NativeAdsBillboardClickChecker;
class NativeAdsUI;
class NativeAdsUIContainer;
class PanelSetting;
class PanelShop;
class UIButtonRevive;

// Native-ad templates for the level scenes: a panel drawn by the game on a canvas, a billboard standing
// in the world, and the markers that keep them out of the way of the game's own panels.
namespace NativeAdsTemplates {

struct Panel {
    NativeAdsUI* ui = nullptr;
    NativeAdsUIContainer* container = nullptr;
};

// A panel on `canvas`, hidden while the shop, settings or revive offer is up; by default in the lower
// part of the screen. `anchor` is also the panel's pivot; `position` is measured from it.
Panel BuildPanel(const engine::Component* canvas, engine::Vector2 anchor = {0.5f, 0},
                 engine::Vector2 position = {0, 420});
// A board of `size` metres at `position`, facing the camera's way (-Z).
NativeAdsBillboard* BuildBillboard(engine::Transform* parent, engine::Vector3 position,
                                   engine::Vector2 size = {3.2f, 1.8f});
// Marks `element` (a panel's root) as one the billboard must leave room for while it is shown.
NativeAdsBillboardClickChecker* MarkBlocking(NativeAdsBillboard* board, engine::GameObject* element);
// The level's own full-screen panels (any may be null), each marked as blocking.
void MarkLevelPanels(NativeAdsBillboard* board, PanelShop* shop, PanelSetting* setting, UIButtonRevive* revive);

}  // namespace NativeAdsTemplates
