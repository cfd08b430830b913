/*
 * Stores one local property of a transform and later writes it back with an offset. Each Write
 * starts from the captured value, not from the last result, so offsets don't add up over frames;
 * Capture therefore has to run before the first Write.
 */
#include "engine/tween/TransformOffset.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/tween/TweenValue.h"

namespace engine {

void TransformOffset::Capture(Object& target) {
    const Transform& t = static_cast<Transform&>(target);
    switch (what_) {
        case OffsetTarget::LocalPosition:
            start_ = t.localPosition();
            break;
        case OffsetTarget::LocalRotation:
            startRotation_ = t.localRotation();
            break;
        case OffsetTarget::LocalScale:
            start_ = t.localScale();
            break;
    }
}

void TransformOffset::Write(Object& target, const Vector3& offset) const {
    Transform& t = static_cast<Transform&>(target);
    switch (what_) {
        case OffsetTarget::LocalPosition: {
            const Vector3 p = start_ + offset;
            // Snap gets the finished position, not the offset. Rotation and scale ignore
            // snapping_.
            t.SetLocalPosition(snapping_ ? TweenValue<Vector3>::Snap(p) : p);
            break;
        }
        case OffsetTarget::LocalRotation:
            // A zero offset writes the captured rotation itself, free of rounding. Otherwise the
            // offset is the right-hand factor, which turns about the transform's own axes.
            t.SetLocalRotation(offset == Vector3(0.f) ? startRotation_
                                                      : glm::normalize(startRotation_ * Quat::Euler(offset)));
            break;
        case OffsetTarget::LocalScale:
            t.SetLocalScale(start_ + offset);
            break;
    }
}

}  // namespace engine
