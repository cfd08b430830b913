/*
 * Blends two rotations in two stages: Set pays for the arc cosine and sine once, and At reuses
 * them for each t.
 */
#include "engine/tween/RotationArc.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RotationArc::Set(const Quaternion& from, const Quaternion& to) {
    from_ = from;
    to_ = to;
    end_ = to;
    float cosine = glm::dot(from, to);
    // q and -q are the same rotation, so a dot of -0.8 becomes 0.8 and the arc takes the short
    // side.
    if (cosine < 0.f) {
        end_ = -to;
        cosine = -cosine;
    }
    // Close rotations blend linearly, where the sine would lose its precision.
    nearlyEqual_ = cosine > 0.9995f;
    if (!nearlyEqual_) {
        angle_ = std::acos(std::min(cosine, 1.f));
        inverseSine_ = 1.f / std::sin(angle_);
    }
}

Quaternion RotationArc::At(float t) const {
    // The ends come back exactly as given, without rounding or the flipped sign.
    if (t == 0.f) return from_;
    if (t == 1.f) return to_;
    if (nearlyEqual_) return glm::normalize(from_ * (1.f - t) + end_ * t);
    const float wa = std::sin((1.f - t) * angle_) * inverseSine_;
    const float wb = std::sin(t * angle_) * inverseSine_;
    return glm::normalize(from_ * wa + end_ * wb);
}

}  // namespace engine
