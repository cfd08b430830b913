#pragma once

#include <cstdint>

namespace engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // newtons, spread over the next step: dv = F * dt / m
    Acceleration,    // m/s^2 over the next step, whatever the mass: dv = a * dt
    Impulse,         // newton-seconds, at once: dv = J / m
    VelocityChange,  // m/s, at once, whatever the mass
};

// Axes a body may not move along or turn about (world axes). Values are bit flags.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// Rendered pose of a dynamic body between fixed steps.
enum class RigidbodyInterpolation { None, Interpolate };

// How a body meets what lies in its path: tested at each step's end, or swept along the step so that a
// fast small body cannot pass through a thin solid.
enum class CollisionDetectionMode { Discrete, Continuous };

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// What kind of body a collider moves with.
enum class BodyKind { Static, Kinematic, Dynamic };

}  // namespace engine
