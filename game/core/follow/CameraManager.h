#pragma once

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

// Shakes its object (the scene's camera).
class CameraManager : public Singleton<CameraManager> {
public:
    CameraManager() { m_IsNeedDestroy = true; }

    // Strength per axis.
    engine::Vector3 _valueShake{0.3f, 0.3f, 0.f};

    static constexpr int kVibrato = 25;
    static constexpr float kRandomness = 90.f;

    // After `delay` seconds, shakes for `time` seconds, fading out, back to where it was.
    void ShakeCamera(float time, float delay);
};
