/*
 * Turns a list of points into a curve that can be read by distance. The constructor samples each
 * segment through Point and sums the chord lengths into cumulative_; PositionAtDistance searches
 * that table, converts the hit into a segment and a fraction, and calls Point again. The table and
 * points_ are fixed after construction, so the read methods depend on both staying in step.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

// closed_ tests the member points_, not the moved-from parameter; this works because points_ is
// declared before closed_ in the class.
TweenPath::TweenPath(std::vector<Vector3> points, PathType type, bool closed)
    : points_(std::move(points)), type_(type), closed_(closed && points_.size() > 1) {
    if (points_.empty()) return;
    if (closed_) points_.push_back(points_.front());
    samplesPerSegment_ = type_ == PathType::Linear ? 1 : kCurveSamples;
    const int segments = SegmentCount();
    // One entry per sample plus the leading zero: three open points on a curve give 2 * 16 + 1 =
    // 33, and a single point gives just the zero.
    cumulative_.assign(static_cast<std::size_t>(std::max(segments, 0) * samplesPerSegment_) + 1, 0.f);
    Vector3 previous = points_.front();
    std::size_t k = 1;
    for (int s = 0; s < segments; ++s)
        for (int i = 1; i <= samplesPerSegment_; ++i, ++k) {
            const Vector3 p = Point(s, static_cast<float>(i) / static_cast<float>(samplesPerSegment_));
            cumulative_[k] = cumulative_[k - 1] + glm::length(p - previous);
            previous = p;
        }
}

// Beyond the ends of an open path the neighbour is mirrored; a closed path wraps.
const Vector3& TweenPath::At(int index) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (closed_) {
        const int n = last;  // distinct points
        // The second modulo brings negative indices into range: with n = 4, index -1 becomes (-1 +
        // 4) % 4 = 3, the last distinct point.
        return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    }
    return points_[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Vector3 TweenPath::Point(int segment, float u) const {
    const Vector3& p1 = points_[static_cast<std::size_t>(segment)];
    const Vector3& p2 = points_[static_cast<std::size_t>(segment) + 1];
    if (type_ == PathType::Linear || u <= 0.f || u >= 1.f) {
        if (u <= 0.f) return p1;
        if (u >= 1.f) return p2;
        return p1 * (1.f - u) + p2 * u;
    }
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3 p0 = (!closed_ && segment == 0) ? p1 * 2.f - p2 : At(segment - 1);
    const Vector3 p3 = (!closed_ && segment + 1 == last) ? p2 * 2.f - p1 : At(segment + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

Vector3 TweenPath::PositionAtDistance(float distance) const {
    if (points_.empty()) return Vector3(0.f);
    if (points_.size() == 1 || distance <= 0.f) return points_.front();
    if (distance >= Length()) return points_.back();
    // The early returns leave a distance strictly inside the table, so an entry greater than it
    // exists and is not the first.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const std::size_t k = static_cast<std::size_t>(it - cumulative_.begin());  // 1..size-1
    const float span = cumulative_[k] - cumulative_[k - 1];
    const float f = span > 0.f ? (distance - cumulative_[k - 1]) / span : 0.f;
    const float sample = static_cast<float>(k - 1) + f;
    // With 16 samples per segment, sample 20.5 gives segment 1 and u = 20.5 / 16 - 1 = 0.28125.
    // The min keeps a sample rounded up to the very end on the last segment, with u = 1.
    const int segment = std::min(static_cast<int>(sample) / samplesPerSegment_, SegmentCount() - 1);
    const float u = sample / static_cast<float>(samplesPerSegment_) - static_cast<float>(segment);
    return Point(segment, u);
}

}  // namespace engine
