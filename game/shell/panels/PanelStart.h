#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/core/panels/PanelBase.h"

// The lobby panel of a level scene: start, shop, settings and a remove-ads button that is hidden.
// The mini-game controller hides it when play starts.
class PanelStart : public PanelBase {
public:
    // The scene's shop panel.
    engine::Ref<PanelBase> _panelShop;
    engine::Ref<engine::Button> _btnRemoveAds;
    // Scene-bound: raised whenever the panel is disabled.
    engine::Event<> _onDisableEvent;

    void Start() override;
    void OnDisable() override;

    void StartGame_OnClick();
    void Shop_OnClick();
    // What the shop button of every lobby does: open the shop, click, log "Button_Click".
    static void OpenShop(PanelBase* shop);
    // The settings panel itself is opened by the button's binding in the scene.
    void Setting_OnClick();
    void RemoveAds_OnClick();

private:
    static void LogButton(const char* buttonName);
};
