#pragma once

#include "engine/core/Core.h"

// Keeps a full-screen panel root above the bottom ad zone: its bottom edge rises by what the zone
// covers, so controls anchored to the bottom stand above the ad and centred ones centre in the room
// left. A level's root follows the zone only while the level is played (the strip alone), so the
// lobby's rotation never moves it; a popup's follows whatever ad the zone holds.
class AdZoneInset : public engine::Behaviour {
public:
    enum class Follow { Play, AnyAd };

    Follow _follow = Follow::Play;

    void OnEnable() override;
    void LateUpdate() override;
    // The inset now, in canvas units.
    float Inset() const { return _inset; }

private:
    void Apply();

    float _inset = -1;
};
