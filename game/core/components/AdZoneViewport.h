#pragma once

#include "engine/core/Core.h"

// Keeps its camera's view in the part of the screen above the bottom ad zone while a level is played
// there (the native strip alone), so nothing of the action hides under the strip; the whole screen
// otherwise.
class AdZoneViewport : public engine::Behaviour {
public:
    void OnEnable() override;
    void LateUpdate() override;

    // The share of the screen's height, from its bottom edge, that the zone covers in play now.
    static float CoveredShare();

private:
    void Apply();
};
