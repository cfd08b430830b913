/*
 * Turns a list of points into cubic Hermite segments and answers queries on them by path fraction
 * or by arc length. Setters only store data and raise dirty_; the first query that needs the
 * geometry goes through EnsureBuilt, which converts the points for the current mode and then fills
 * a cumulative length table from those segments. Fraction queries pick a segment and evaluate it
 * directly, while distance queries first map to a fraction through the table and refine the
 * result. The cached data is mutable, so a const query on a changed path writes to it; after
 * Rebuild() queries only read until the next setter.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

// Knot interval of centripetal Catmull-Rom: the square root of the chord length.
float KnotInterval(const Vector3& a, const Vector3& b) { return std::pow(glm::dot(b - a, b - a), 0.25f); }

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr float kNodes[5] = {0.f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
// The weights sum to 2, the width of [-1, 1], which is why ArcLength scales its sum by half the
// interval.
constexpr float kWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};

}  // namespace

// Weights the two ends and their tangents with the cubic Hermite basis. At u = 0 only start keeps
// a weight (1) and at u = 1 only end does, so neighbouring segments meet on the shared point.
Vector3 Spline::Segment::At(float u) const {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2.f * u3 - 3.f * u2 + 1.f) * start + (u3 - 2.f * u2 + u) * startTangent + (3.f * u2 - 2.f * u3) * end +
           (u3 - u2) * endTangent;
}

// Derivative with respect to u, not to distance, so its length is the speed that ArcLength
// integrates. It equals startTangent at u = 0 and endTangent at u = 1.
Vector3 Spline::Segment::Derivative(float u) const {
    const float u2 = u * u;
    return (6.f * u2 - 6.f * u) * start + (3.f * u2 - 4.f * u + 1.f) * startTangent + (6.f * u - 6.f * u2) * end +
           (3.f * u2 - 2.f * u) * endTangent;
}

// Integrates speed by quadrature, mapping each node from [-1, 1] into [from, to]. The result is an
// approximation on curved segments, so callers keep the interval within one table step. It is 0
// when from equals to.
float Spline::Segment::ArcLength(float from, float to) const {
    const float half = 0.5f * (to - from);
    const float middle = 0.5f * (to + from);
    float sum = 0.f;
    for (int i = 0; i < 5; ++i) sum += kWeights[i] * glm::length(Derivative(middle + half * kNodes[i]));
    return sum * half;
}

Spline::Spline(std::vector<Vector3> points, SplineMode mode, bool closed)
    : points_(std::move(points)), mode_(mode), closed_(closed) {}

void Spline::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

void Spline::SetPoint(int index, const Vector3& point) {
    if (index < 0 || index >= static_cast<int>(points_.size())) return;
    points_[static_cast<size_t>(index)] = point;
    dirty_ = true;
}

void Spline::SetMode(SplineMode mode) {
    mode_ = mode;
    dirty_ = true;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

// The lower bound of 1 matters: the table code divides by this count.
void Spline::SetSamplesPerSegment(int samples) {
    samplesPerSegment_ = std::clamp(samples, 1, 1024);
    dirty_ = true;
}

void Spline::Rebuild() {
    dirty_ = true;
    EnsureBuilt();
}

// Segments must come first because the table integrates over them. The flag is cleared last, once
// both caches agree with the points.
void Spline::EnsureBuilt() const {
    if (!dirty_) return;
    BuildSegments();
    BuildTable();
    dirty_ = false;
}

void Spline::BuildSegments() const {
    segments_.clear();
    const int n = static_cast<int>(points_.size());
    // Wraps the index around the point list, so a closed path can ask for point(-1) or point(n).
    // It must not be called with n = 0; the segment counts below ensure that.
    auto point = [&](int i) -> const Vector3& { return points_[static_cast<size_t>(Mathf::Mod(i, n))]; };

    switch (mode_) {
        case SplineMode::Linear: {
            // A closed path has one more segment, from the last point back to the first: 4 points
            // give 3 segments open and 4 closed.
            const int count = n < 2 ? 0 : closed_ ? n : n - 1;
            for (int i = 0; i < count; ++i) {
                const Vector3 chord = point(i + 1) - point(i);
                // With both tangents equal to the chord, the cubic reduces to start + u * chord, a
                // straight line at constant speed.
                segments_.push_back({point(i), point(i + 1), chord, chord});
            }
            break;
        }
        case SplineMode::CatmullRom: {
            const int count = n < 2 ? 0 : closed_ ? n : n - 1;
            for (int i = 0; i < count; ++i) {
                const Vector3& p1 = point(i);
                const Vector3& p2 = point(i + 1);
                // Open ends mirror their neighbour so the path starts and ends on its points.
                const Vector3 p0 = (!closed_ && i == 0) ? 2.f * p1 - p2 : point(i - 1);
                // A mirrored neighbour makes the tangent at that end equal the chord. At the
                // start, p1 - p0 equals p2 - p1 and d0 equals d1, so m1 comes out as p2 - p1.
                const Vector3 p3 = (!closed_ && i + 2 >= n) ? 2.f * p2 - p1 : point(i + 2);
                float d1 = KnotInterval(p1, p2);
                if (d1 < 1e-4f) {
                    // Coincident points still get a segment, a stationary one. Dropping it would
                    // change the segment count and shift every fraction after it, and going on
                    // would divide by a near-zero d1.
                    segments_.push_back({p1, p2, Vector3(0.f), Vector3(0.f)});
                    continue;
                }
                float d0 = KnotInterval(p0, p1);
                float d2 = KnotInterval(p2, p3);
                // A neighbour coincident with its end of the segment has no usable interval;
                // borrowing d1 avoids dividing by zero.
                if (d0 < 1e-4f) d0 = d1;
                if (d2 < 1e-4f) d2 = d1;
                // Tangents of the non-uniform Catmull-Rom curve. The final factor d1 converts them
                // from knot units to the segment's own 0..1 parameter.
                const Vector3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
                const Vector3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
                segments_.push_back({p1, p2, m1, m2});
            }
            break;
        }
        case SplineMode::Bezier: {
            // Each segment uses three new points beyond its first anchor. Seven open points give
            // usable = 6 and two segments; five give usable = 4, so one segment, a warning, and
            // the last point unused.
            const int usable = closed_ ? n : n - 1;
            const int count = usable < 3 ? 0 : usable / 3;
            if (n > 0 && (count == 0 || usable % 3 != 0)) {
                Log::Warning("Spline: ", closed_ ? "a closed" : "an open", " Bezier path needs ",
                             closed_ ? "3k" : "3k + 1", " points (k >= 1), got ", n, "; extra points are ignored");
            }
            for (int k = 0; k < count; ++k) {
                const int i = 3 * k;
                const Vector3& a = point(i);
                const Vector3& b = point(i + 3);
                // A Bézier cubic leaves its anchor at three times the vector to the next control,
                // which gives the equivalent Hermite tangents. When closed, point(i + 3) of the
                // last segment wraps to the first anchor.
                segments_.push_back({a, b, 3.f * (point(i + 1) - a), 3.f * (b - point(i + 2))});
            }
            break;
        }
    }
}

// Entry k holds the length and position at fraction k / (segments * steps). Segment boundaries are
// stored once, so 3 segments of 64 steps give 193 entries. Both tables stay empty without
// segments.
void Spline::BuildTable() const {
    arcLength_.clear();
    samples_.clear();
    if (segments_.empty()) return;
    const int steps = samplesPerSegment_;
    arcLength_.reserve(segments_.size() * static_cast<size_t>(steps) + 1);
    samples_.reserve(arcLength_.capacity());
    arcLength_.push_back(0.f);
    samples_.push_back(segments_.front().start);
    float total = 0.f;
    for (const Segment& s : segments_) {
        for (int j = 1; j <= steps; ++j) {
            const float from = static_cast<float>(j - 1) / static_cast<float>(steps);
            const float to = static_cast<float>(j) / static_cast<float>(steps);
            total += s.ArcLength(from, to);
            arcLength_.push_back(total);
            samples_.push_back(j == steps ? s.end : s.At(to));
        }
    }
}

int Spline::SegmentCount() const {
    EnsureBuilt();
    return static_cast<int>(segments_.size());
}

float Spline::Length() const {
    EnsureBuilt();
    return arcLength_.empty() ? 0.f : arcLength_.back();
}

// A closed path keeps exactly 1 as 1 instead of wrapping it to 0, so the end of the last segment
// stays reachable; -0.25 becomes 0.75. NaN maps to 0 before it can reach an integer cast.
float Spline::WrapFraction(float fraction) const {
    if (std::isnan(fraction)) return 0.f;
    if (closed_ && (fraction < 0.f || fraction > 1.f)) return Mathf::Repeat(fraction, 1.f);
    return Mathf::Clamp01(fraction);
}

// Needs at least one segment. With 4 segments, 0.625 gives x = 2.5, so index 2 and u = 0.5;
// fraction 1 gives x = 4, which the clamp turns into index 3 with u = 1.
const Spline::Segment& Spline::Locate(float fraction, float& u) const {
    const int count = static_cast<int>(segments_.size());
    const float x = fraction * static_cast<float>(count);
    const int index = std::clamp(static_cast<int>(x), 0, count - 1);
    u = std::clamp(x - static_cast<float>(index), 0.f, 1.f);
    return segments_[static_cast<size_t>(index)];
}

Vector3 Spline::Position(float fraction) const {
    EnsureBuilt();
    if (segments_.empty()) return points_.empty() ? Vector3(0.f) : points_.front();
    float u = 0.f;
    const Segment& s = Locate(WrapFraction(fraction), u);
    return s.At(u);
}

Vector3 Spline::Tangent(float fraction) const {
    EnsureBuilt();
    if (segments_.empty()) return Vector3(0.f);
    fraction = WrapFraction(fraction);
    float u = 0.f;
    const Segment& s = Locate(fraction, u);
    const Vector3 direction = Vec3::Normalized(s.Derivative(u));
    if (direction != Vector3(0.f)) return direction;
    // A vanishing derivative (a control point on its anchor): look a little either side.
    constexpr float step = 1e-3f;
    // The offsets may leave 0..1; Position clamps or wraps them, so at an open end the difference
    // is one-sided. If that vanishes too, the segment's chord decides.
    const Vector3 around = Vec3::Normalized(Position(fraction + step) - Position(fraction - step));
    if (around != Vector3(0.f)) return around;
    return Vec3::Normalized(s.end - s.start);
}

Quaternion Spline::Rotation(float fraction, const Vector3& up) const {
    return Quat::LookRotation(Tangent(fraction), up);
}

float Spline::FractionAtDistance(float distance) const {
    EnsureBuilt();
    const float total = Length();
    if (total <= 0.f || std::isnan(distance)) return 0.f;
    if (closed_ && (distance < 0.f || distance > total)) distance = Mathf::Repeat(distance, total);
    distance = std::clamp(distance, 0.f, total);

    // Finds the first entry beyond the distance, so the step starts at the entry before it. Entry
    // 0 is 0 and distance is not negative, so k cannot underflow. Where entries repeat over a
    // stretch of no length, the last of them is taken.
    const auto above = std::upper_bound(arcLength_.begin(), arcLength_.end(), distance);
    if (above == arcLength_.end()) return 1.f;
    const auto k = static_cast<size_t>(above - arcLength_.begin()) - 1;
    const float span = arcLength_[k + 1] - arcLength_[k];
    const float remaining = distance - arcLength_[k];

    // Linear guess inside the table step, then Newton on the true arc length.
    const auto steps = static_cast<size_t>(samplesPerSegment_);
    // The table index splits into segment and step: with 64 steps, k = 130 is segment 2, starting
    // at lo = 2/64.
    const Segment& segment = segments_[k / steps];
    const float width = 1.f / static_cast<float>(steps);
    const float lo = static_cast<float>(k % steps) * width;
    float u = lo + width * (span > 0.f ? remaining / span : 0.f);
    for (int i = 0; i < 3; ++i) {
        const float speed = glm::length(segment.Derivative(u));
        if (speed < 1e-6f) break;
        // The derivative of arc length is speed, so the length error divided by speed is the
        // Newton step. The clamp keeps an overshoot inside the table step, and the break above
        // avoids dividing by a vanishing speed.
        u = std::clamp(u - (segment.ArcLength(lo, u) - remaining) / speed, lo, lo + width);
    }
    return (static_cast<float>(k / steps) + u) / static_cast<float>(segments_.size());
}

float Spline::DistanceAtFraction(float fraction) const {
    EnsureBuilt();
    if (arcLength_.size() < 2) return 0.f;
    const auto last = arcLength_.size() - 1;
    const float x = WrapFraction(fraction) * static_cast<float>(last);
    // The cap makes fraction 1 use the last step, with u at its far end, instead of indexing a
    // segment past the end.
    const auto k = std::min(static_cast<size_t>(x), last - 1);
    const auto steps = static_cast<size_t>(samplesPerSegment_);
    const float width = 1.f / static_cast<float>(steps);
    const float lo = static_cast<float>(k % steps) * width;
    const float u = std::clamp(lo + (x - static_cast<float>(k)) * width, lo, lo + width);
    // Only the part after the table entry is integrated, so cost does not grow with path length.
    return arcLength_[k] + segments_[k / steps].ArcLength(lo, u);
}

Vector3 Spline::PositionAtDistance(float distance) const { return Position(FractionAtDistance(distance)); }

Vector3 Spline::TangentAtDistance(float distance) const { return Tangent(FractionAtDistance(distance)); }

Quaternion Spline::RotationAtDistance(float distance, const Vector3& up) const {
    return Rotation(FractionAtDistance(distance), up);
}

// Scans the samples to choose the right stretch, since the distance can have several local minima,
// then refines around the best. Ties keep the earlier sample.
float Spline::ClosestFraction(const Vector3& point) const {
    EnsureBuilt();
    if (samples_.size() < 2) return 0.f;
    size_t best = 0;
    float bestDistance = Vec3::SqrDistance(samples_[0], point);
    for (size_t k = 1; k < samples_.size(); ++k) {
        const float d = Vec3::SqrDistance(samples_[k], point);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }

    // Golden-section search between the neighbouring samples.
    const float step = 1.f / static_cast<float>(samples_.size() - 1);
    const float centre = static_cast<float>(best) * step;
    // A closed path may search across its seam, with lo below 0 or hi above 1; Position wraps
    // these and the result is wrapped on return.
    float lo = closed_ ? centre - step : std::max(0.f, centre - step);
    float hi = closed_ ? centre + step : std::min(1.f, centre + step);
    auto cost = [&](float f) { return Vec3::SqrDistance(Position(f), point); };
    constexpr float ratio = 0.6180339887f;
    float x1 = hi - ratio * (hi - lo);
    float x2 = lo + ratio * (hi - lo);
    float c1 = cost(x1);
    float c2 = cost(x2);
    // Each pass keeps 0.618 of the bracket and reuses one of the two costs, so it needs one new
    // evaluation. Forty passes shrink the bracket to about 4e-9 of its width.
    for (int i = 0; i < 40; ++i) {
        if (c1 < c2) {
            hi = x2;
            x2 = x1;
            c2 = c1;
            x1 = hi - ratio * (hi - lo);
            c1 = cost(x1);
        } else {
            lo = x1;
            x1 = x2;
            c1 = c2;
            x2 = lo + ratio * (hi - lo);
            c2 = cost(x2);
        }
    }
    float found = 0.5f * (lo + hi);
    // The sample itself may beat the search when the nearest point is an end of an open path.
    if (cost(centre) < cost(found)) found = centre;
    return closed_ ? WrapFraction(found) : found;
}

}  // namespace engine
