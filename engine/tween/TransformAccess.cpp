/*
 * Carries values between tweens and a transform's position, scale or rotation. A partly masked
 * write takes the other axes from the transform as it is at that moment, so tweens on different
 * axes can run side by side without undoing each other.
 */
#include "engine/tween/TransformAccess.h"

namespace engine::transform_access {

namespace {
// The cast is not checked at run time: the target has to be a Transform.
Transform& AsTransform(Object& target) {
    return static_cast<Transform&>(target);
}

Vector3 Masked(const Vector3& current, const Vector3& value, unsigned mask) {
    if (mask == kAllAxes) return value;
    Vector3 out = current;
    // Bit 0 is x, bit 1 is y and bit 2 is z, so mask 0b010 takes y from value and keeps the
    // current x and z.
    for (int i = 0; i < 3; ++i)
        if (mask & (1u << i)) out[i] = value[i];
    return out;
}
}  // namespace

Vector3 Position::Get(Object& target) const {
    Transform& t = AsTransform(target);
    return local ? t.localPosition() : t.position();
}

// A full mask in world space skips reading the old position, which would be thrown away.
void Position::Set(Object& target, const Vector3& value) const {
    Transform& t = AsTransform(target);
    if (local)
        t.SetLocalPosition(Masked(t.localPosition(), value, mask));
    else
        t.SetPosition(mask == kAllAxes ? value : Masked(t.position(), value, mask));
}

Vector3 Scale::Get(Object& target) const {
    return AsTransform(target).localScale();
}

void Scale::Set(Object& target, const Vector3& value) const {
    Transform& t = AsTransform(target);
    t.SetLocalScale(Masked(t.localScale(), value, mask));
}

Quaternion Rotation::Get(Object& target) const {
    Transform& t = AsTransform(target);
    return local ? t.localRotation() : t.rotation();
}

void Rotation::Set(Object& target, const Quaternion& value) const {
    Transform& t = AsTransform(target);
    if (local)
        t.SetLocalRotation(value);
    else
        t.SetRotation(value);
}

}  // namespace engine::transform_access
