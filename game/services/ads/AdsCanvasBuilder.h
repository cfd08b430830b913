#pragma once

#include "engine/core/Core.h"

class LoadingAOA;
class MrecBannerController;
class NativeBannerAdView;

// The ad layer's own canvas, above every scene's: the bottom ad zone and, over it, the app-open loading
// overlay.
struct AdsCanvasParts {
    engine::GameObject* canvas = nullptr;
    LoadingAOA* loadingAOA = nullptr;
    MrecBannerController* zone = nullptr;
    NativeBannerAdView* nativeBannerView = nullptr;
    engine::GameObject* admobBannerZone = nullptr;
};

inline constexpr int kAdsCanvasSortingOrder = 2000;

AdsCanvasParts BuildAdsCanvas(engine::Transform* parent);
