#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct RotationKey {
    float time = 0;  // seconds
    Quaternion value{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0;  // seconds
    Vector3 value{0, 0, 0};
};

// Keyframes of one transform's local pose. The target is a bone name, found anywhere below the
// animated object, or a path of names ("Hips/Spine"); an empty path is the animated object itself.
struct TransformCurve {
    std::string path;
    std::vector<RotationKey> rotation;  // sorted by time
    std::vector<PositionKey> position;  // sorted by time

    // Linear between keys (shortest-way slerp for rotations), held before the first and after the last.
    Quaternion SampleRotation(float time) const;
    Vector3 SamplePosition(float time) const;
};

// Keyframed bone rotations and positions over a length in seconds, built in code and shared by states.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 1.f, bool loop = true);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // The default loop flag of the states that play this clip.
    bool loop() const { return loop_; }

    // A key at an existing time replaces that key.
    void AddRotationKey(std::string_view path, float time, const Quaternion& rotation);
    // Degrees, Z first, then X, then Y.
    void AddEulerKey(std::string_view path, float time, const Vector3& eulerDegrees);
    void AddPositionKey(std::string_view path, float time, const Vector3& position);
    // Kept sorted by time; the time is clamped to [0, 1].
    void AddEvent(AnimationEvent event);
    void AddEvent(float normalizedTime, std::string functionName, std::string stringParameter = {});

    const std::vector<TransformCurve>& curves() const { return curves_; }
    const TransformCurve* FindCurve(std::string_view path) const;
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    TransformCurve& CurveFor(std::string_view path);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<TransformCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
