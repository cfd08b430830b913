#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "game/minigames/game07_smash/HammerControl.h"

namespace engine {
class Camera;
}

namespace Game7 {

// Taps: a press on an open hole smashes it with the hammer.
class PlayerControl : public engine::Behaviour {
public:
    // From a hole to where the hammer strikes it.
    engine::Vector3 _hammerOffset{0, 0, 0};
    engine::Ref<HammerControl> _hammerControl;
    // The tappable holes.
    std::uint32_t _layerSelect = 0;
    bool _isActive = false;

    static constexpr float kTapReach = 100.f;

    void Awake() override;
    void Update() override;

    void Active() { _isActive = true; }
    void DeActive() { _isActive = false; }
    // A press at a screen point: true when it smashed an open hole.
    bool TapAt(engine::Vector2 screen);

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Game7
