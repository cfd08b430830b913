#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy.
// World values are computed from the parents on demand and cached.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override = default;

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Both at once, marked once: the animator's write of a bone.
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& e);

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& e);
    Vector3 lossyScale() const;
    // Both at once, marked once.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Turns the object so that +Z points along dir.
    void SetForward(const Vector3& dir);

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = axis::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = axis::Up) { LookAt(target.position(), worldUp); }

    // Hierarchy. The object owns its children; reparenting moves it (and its scene) with it.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // A snapshot, so callers may change the hierarchy while they walk it.
    std::vector<Transform*> Children() const;
    // Depth-first, this transform first.
    std::vector<Transform*> Descendants(bool includeSelf = true) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Bumped whenever the world pose of this transform changes (own or parent writes). Reading it
    // brings the ancestors' world poses up to date, so a write can skip a subtree nobody looked at since
    // it changed; a root's own writes always bump it, so a root is left for its next read.
    std::uint64_t version() const {
        if (dirty_ && parent()) UpdateWorld();
        return version_;
    }
    // Bumped whenever any transform's world pose changes, so systems can skip syncing when nothing moved.
    static std::uint64_t changeCount() { return changeCount_; }

private:
    friend class GameObject;
    void MarkDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4 world_{1.f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 1;
    static inline std::uint64_t changeCount_ = 0;
};

}  // namespace engine
