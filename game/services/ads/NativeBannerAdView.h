#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Core.h"

// The game's side of the plugin's native banner: while its object is active it asks the plugin for an
// ad once per refresh period of game time.
class NativeBannerAdView : public engine::Behaviour {
public:
    std::string _adUnitID;
    std::int64_t _bannerNativeRefreshTime = 30;
    float _timeRequestNative = -999;
    // What the desktop draws in the plugin's place.
    engine::Ref<engine::GameObject> _desktopStrip;

    void OnEnable() override;
    void Init(const std::string& adUnitId, std::int64_t refreshSeconds);
    void RequestNativeAd();

private:
    engine::Routine RequestLoop();
};
