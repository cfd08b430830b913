#pragma once

#include "engine/math/MathTypes.h"

namespace Game4 {

// The scene's values. The yard runs along +z from the throw line; the pit lies straight ahead of the
// player's ball, so a straight upward swipe rolls toward it.
struct MarblesTuning {
    // The yard inside its kerb, and the kerb around it.
    static constexpr float kYardHalfWidth = 3.f;
    static constexpr float kYardBack = -2.2f;
    static constexpr float kYardFront = 9.f;
    static constexpr float kKerbHeight = 0.3f;
    static constexpr float kKerbThickness = 0.12f;
    static constexpr float kGroundThickness = 0.4f;

    // The pit: a square hole, its "Hole" trigger filling it up to just below the ground.
    static constexpr engine::Vector3 kHole{0.f, 0.f, 5.2f};
    static constexpr float kPitHalfSize = 0.36f;
    static constexpr float kPitDepth = 0.3f;
    static constexpr float kTriggerTop = -0.06f;

    // The marbles.
    static constexpr float kBallRadius = 0.09f;
    static constexpr float kBallBounciness = 0.25f;
    static constexpr float kBallFriction = 0.5f;
    static constexpr float kBallDrag = 0.35f;
    static constexpr float kBallAngularDrag = 0.6f;
    static constexpr float kFakeFriction = 2.5f;
    // The swipe in logical pixels is the force of a single step: 1000 (the cap) is 10 m/s.
    static constexpr float kPlayerBallMass = 2.f;
    static constexpr float kBotBallMass = 0.03f;

    // Where the player's ball lies, and the player behind it.
    static constexpr engine::Vector3 kPlayerBall{0.f, kBallRadius, 0.f};
    static constexpr engine::Vector3 kPlayer{-0.72f, 0.f, -0.3f};
    // An upward swipe becomes a throw forward and up.
    static constexpr engine::Vector3 kPlayerLaunchAngle{45.f, 0.f, 0.f};

    // The bot beside the player and its launcher at its hand, aimed a little inward at the pit.
    static constexpr engine::Vector3 kBot{0.95f, 0.f, -0.15f};
    static constexpr engine::Vector3 kBotHand{0.62f, 0.95f, 0.1f};
    static constexpr engine::Vector3 kBotLaunchAngle{45.f, -5.5f, 0.f};
    static constexpr float kBotTilt = 0.5f;
    static constexpr float kBotForce = 10.f;
    static constexpr float kBotForceAllowance = 1.6f;
    static constexpr float kBotReleaseDelay = 0.45f;

    // The guard watches from beyond the far kerb.
    static constexpr engine::Vector3 kGuard{0.f, 0.f, 10.4f};

    static constexpr float kCameraBlend = 1.f;
    static constexpr int kCounterDots = 4;
};

}  // namespace Game4
