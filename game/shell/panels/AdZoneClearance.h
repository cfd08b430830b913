#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

// Keeps a panel's bottom-anchored controls above the bottom ad zone while it holds an ad, so no ad
// lies over a button the player needs; with the zone empty they stand where they were built. They clear
// the room the zone keeps for its taller ad, so the lobby's rotation does not move them.
class AdZoneClearance : public engine::Behaviour {
public:
    // Canvas units left between the top of the ad and the lowest control.
    static constexpr float kMargin = 30;

    std::vector<engine::Ref<engine::RectTransform>> _lifted;

    void Awake() override;
    void LateUpdate() override;
    float Lift() const { return _lift; }

private:
    std::vector<float> _baseY;
    // The lowest bottom edge of the controls as built, canvas units above the panel's bottom.
    float _clearFrom = 0;
    float _lift = 0;
};
