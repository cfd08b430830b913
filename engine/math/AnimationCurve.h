#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    // Slopes (value per unit of time) arriving at and leaving the key; an infinite slope holds
    // the previous value until the next key (a step).
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// How a curve reads times before its first key or after its last one.
enum class CurveWrap { Clamp, Loop, PingPong };

// Cubic Hermite curve through keys kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted; of keys sharing a time only the first is kept; keys at a non-finite time are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 with no keys; the key's value with one.
    float Evaluate(float time) const;

    // Returns the new key's index, or -1 when a key already has that time (or the time is not finite).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // Ignores an index out of range.
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
