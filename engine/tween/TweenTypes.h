#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// What happens when a loop ends: start over, play backwards, or start over from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation to Euler angles travels.
enum class RotateMode {
    // The shortest way to the end rotation.
    Fast,
    // Each Euler angle runs from its start value to its end value, so (0, 720, 0) makes two turns.
    FastBeyond360,
    // Turns by the angles about the world axes (always relative to the start).
    WorldAxisAdd,
    // Turns by the angles about the object's own axes (always relative to the start).
    LocalAxisAdd,
};

// Which turn a look-at tween may make.
enum class LookAxis { Free, YawOnly };

enum class PathType { Linear, CatmullRom };

struct PathOptions {
    PathType type = PathType::Linear;
    // Goes back to the start point at the end.
    bool closed = false;
    // When zero or more, the object faces the point this fraction of the path ahead of it.
    float lookAhead = -1.f;
    Vector3 up = axis::Up;
};

}  // namespace engine
