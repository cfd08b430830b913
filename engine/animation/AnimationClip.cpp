/*
 * Stores an animation clip as one curve per path, each with separate rotation and position keys,
 * and samples those curves at a given time. Keys are kept sorted by time as they are added, which
 * the binary search in sampling relies on. Events are kept in order of normalized time in the same
 * way.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/animation/RotationBlend.h"
#include "engine/math/QuaternionMath.h"

namespace engine {

namespace {

template <class Key>
void InsertKey(std::vector<Key>& keys, const Key& key) {
    // Finds the first key not earlier than the new one. An exactly equal time replaces the old
    // key, so added keys never share a time.
    auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Key& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == key.time)
        *it = key;
    else
        keys.insert(it, key);
}

// Index of the last key at or before time, and the fraction towards the next one.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1 and 2, time 1.5 finds the key at 2 and yields index 1 and fraction 0.5.
    // Times outside the keys give the first or last index with fraction 0, which holds the end
    // values. Callers rule out an empty list first.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (it == keys.begin()) return {0, 0.f};
    const std::size_t i = static_cast<std::size_t>(it - keys.begin()) - 1;
    if (i + 1 >= keys.size()) return {i, 0.f};
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (time - keys[i].time) / span : 0.f};
}

}  // namespace

Quaternion TransformCurve::SampleRotation(float time) const {
    if (rotation.empty()) return Quat::Identity();
    const auto [i, f] = Locate(rotation, time);
    // Also guards the read of i + 1 below: the last key always comes with fraction 0.
    if (f <= 0) return rotation[i].value;
    return BlendRotation(rotation[i].value, rotation[i + 1].value, f);
}

Vector3 TransformCurve::SamplePosition(float time) const {
    if (position.empty()) return Vector3(0);
    const auto [i, f] = Locate(position, time);
    if (f <= 0) return position[i].value;
    return glm::mix(position[i].value, position[i + 1].value, f);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Written as a negation so that NaN fails as well as zero and negatives; infinity needs the
    // second test.
    if (!(length_ > 0) || !std::isfinite(length_)) {
        Log::Error("AnimationClip '", name_, "': length ", length, " is not a positive number; using 1");
        length_ = 1.f;
    }
}

// Adds an empty curve for a new path. Use the reference at once, since a later addition may move
// the curves.
TransformCurve& AnimationClip::CurveFor(std::string_view path) {
    for (auto& c : curves_)
        if (c.path == path) return c;
    curves_.push_back(TransformCurve{std::string(path), {}, {}});
    return curves_.back();
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& rotation) {
    InsertKey(CurveFor(path).rotation, RotationKey{time, glm::normalize(rotation)});
}

void AnimationClip::AddEulerKey(std::string_view path, float time, const Vector3& eulerDegrees) {
    AddRotationKey(path, time, Quat::Euler(eulerDegrees));
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& position) {
    InsertKey(CurveFor(path).position, PositionKey{time, position});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.normalizedTime = std::clamp(event.normalizedTime, 0.f, 1.f);
    // Searching past equal times keeps events at the same moment in the order they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.normalizedTime,
                               [](float t, const AnimationEvent& e) { return t < e.normalizedTime; });
    events_.insert(it, std::move(event));
}

void AnimationClip::AddEvent(float normalizedTime, std::string functionName, std::string stringParameter) {
    AnimationEvent e;
    e.normalizedTime = normalizedTime;
    e.functionName = std::move(functionName);
    e.stringParameter = std::move(stringParameter);
    AddEvent(std::move(e));
}

// Unlike CurveFor, never adds a curve: an unknown path gives null, which callers must check.
const TransformCurve* AnimationClip::FindCurve(std::string_view path) const {
    for (const auto& c : curves_)
        if (c.path == path) return &c;
    return nullptr;
}

}  // namespace engine
