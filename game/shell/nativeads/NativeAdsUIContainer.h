#pragma once

#include "engine/core/Core.h"

// Hides a native-ad object while the shop, the settings panel or the revive offer is shown.
class NativeAdsUIContainer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _ads;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelShowHide(bool shown);
};
