#pragma once

#include "engine/core/Core.h"

class LoadingAOA;

// The ad layer's own canvas, above every scene's: the app-open loading overlay and the bottom ad zone.
struct AdsCanvasParts {
    engine::GameObject* canvas = nullptr;
    LoadingAOA* loadingAOA = nullptr;
};

inline constexpr int kAdsCanvasSortingOrder = 2000;

AdsCanvasParts BuildAdsCanvas(engine::Transform* parent);
