/*
 * Evaluates a curve through keyframes by cubic interpolation between neighbouring keys. SetKeys
 * and AddKey keep the keys sorted by time, with finite times and no two alike. Evaluate depends on
 * that: it brings the time into the curve's range through WrapTime, finds the two keys around it
 * by binary search and blends their values and tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero. The slope is 0 then, and SetKeys keeps just the first key,
    // so the curve is constant at valueStart.
    const float slope = timeStart == timeEnd ? 0.f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

// Flat tangents at both ends give the slow start and stop: from 0 to 1 over one second, the value
// at 0.25 is 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.f, 0.f}, {timeEnd, value, 0.f, 0.f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A key without a finite time has no place on the curve (and would break the sort).
    std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
    // Being stable, the sort leaves keys of equal time in the order given, so the first of them is
    // the one kept below. The removal needs sorted input, as it compares neighbours only.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

// Returns the new key's index, or -1 when the time is not finite or already taken; the existing
// key is not replaced. Keys after the new one move up by one index.
int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) return -1;
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

// Needs at least one key. Times are wrapped relative to the first key, so a curve need not start
// at 0.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    // A time exactly on the last key counts as inside, so a looping curve still reaches its last
    // value.
    const CurveWrap mode = time < first ? preWrapMode : time > last ? postWrapMode : CurveWrap::Clamp;
    switch (mode) {
        case CurveWrap::Loop: return first + Mathf::Repeat(time - first, span);
        case CurveWrap::PingPong: return first + Mathf::PingPong(time - first, span);
        case CurveWrap::Clamp: break;
    }
    return std::clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    // One key makes a constant curve, and a NaN time, which cannot be ordered against the keys,
    // gives the first value.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    time = WrapTime(time);

    // Finds the first key strictly later, so a time exactly on a key starts the segment at that
    // key and returns its value.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;

    const float m0 = a.outTangent;
    const float m1 = b.inTangent;
    // A tangent that is not finite makes the segment a step: it holds the left value until the
    // next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;

    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights. Tangents are slopes per unit of time, hence the factor dt. Between (0, 0)
    // and (2, 10) with slopes of 5, time 1 gives s = 0.5 and 1.25 + 5 - 1.25 = 5.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * m0 + h01 * b.value + h11 * dt * m1;
}

}  // namespace engine
