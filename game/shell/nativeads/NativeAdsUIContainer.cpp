/*
 * While enabled, listens to the show and hide events of the shop, the settings panel and the
 * revive offer, and switches _ads to the opposite state. This component must not sit on _ads or
 * below it: hiding the ad would then run OnDisable and drop the subscriptions that bring it back.
 */
#include "game/shell/nativeads/NativeAdsUIContainer.h"

#include "game/shell/panels/PanelSetting.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "game/shell/shop/PanelShop.h"

void NativeAdsUIContainer::OnEnable() {
    PanelShop::OnShowHide.Add(this, &NativeAdsUIContainer::OnPanelShowHide);
    PanelSetting::OnShowHide.Add(this, &NativeAdsUIContainer::OnPanelShowHide);
    UIButtonRevive::OnShowHide.Add(this, &NativeAdsUIContainer::OnPanelShowHide);
}

void NativeAdsUIContainer::OnDisable() {
    // Mirrors OnEnable; a subscription left behind would let events switch the ad while this
    // container is disabled.
    PanelShop::OnShowHide.Remove(this, &NativeAdsUIContainer::OnPanelShowHide);
    PanelSetting::OnShowHide.Remove(this, &NativeAdsUIContainer::OnPanelShowHide);
    UIButtonRevive::OnShowHide.Remove(this, &NativeAdsUIContainer::OnPanelShowHide);
}

// The last event wins.
void NativeAdsUIContainer::OnPanelShowHide(bool shown) {
    if (engine::GameObject* ads = _ads.get()) ads->SetActive(!shown);
}
