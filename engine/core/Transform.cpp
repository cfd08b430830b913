/*
 * Keeps an object's local position, rotation and scale, and derives its world matrix and rotation
 * only when they are read. World-space setters convert through the parent into local values,
 * MarkDirty flags the subtree, and the next read makes UpdateWorld rebuild the dirty ancestors
 * first. The hierarchy itself is held by GameObject: a parent, or the scene for a root, owns its
 * children through unique_ptr, so reparenting and reordering here are transfers of ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Rotation.h"

namespace engine {

// Only the local pose is copied; the cached world values belong to the other transform's place in
// the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::MarkDirty() {
    ++version_;
    ++changeCount_;
    // A dirty transform's subtree is all dirty (a read cleans its ancestors first) and unread since
    // its versions were bumped, so nobody can tell them from bumping them again.
    if (dirty_) return;
    dirty_ = true;
    if (GameObject* go = gameObject())
        for (const auto& child : go->children_) child->transform_->MarkDirty();
}

namespace {

// translate(p) * rotate(q) * scale(s), written out: the products' other terms are all zero.
Matrix4 Compose(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const Matrix3 r = glm::mat3_cast(q);
    Matrix4 m;
    m[0] = Vector4(r[0] * s.x, 0.f);
    m[1] = Vector4(r[1] * s.y, 0.f);
    m[2] = Vector4(r[2] * s.z, 0.f);
    m[3] = Vector4(p, 1.f);
    return m;
}

// a * b for matrices whose last row is 0 0 0 1, as every transform's is.
Matrix4 AffineProduct(const Matrix4& a, const Matrix4& b) {
    Matrix4 m;
    for (int c = 0; c < 3; ++c) m[c] = a[0] * b[c][0] + a[1] * b[c][1] + a[2] * b[c][2];
    // b[3][3] is 1, so a's translation is added whole: an unrotated, unscaled parent at (10, 0, 0)
    // and a child at local (2, 0, 0) give (12, 0, 0).
    m[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return m;
}

}  // namespace

// Asking the parent for its matrix cleans it first, recursively up to the root. This keeps the
// rule MarkDirty depends on: a clean transform has clean ancestors.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4 local = Compose(localPosition_, localRotation_, localScale_);
    if (const Transform* p = parent()) {
        world_ = AffineProduct(p->localToWorldMatrix(), local);
        // Rotation is accumulated apart from the matrix, so scale cannot distort it, and
        // normalized so rounding does not build up down a deep chain.
        worldRotation_ = glm::normalize(p->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
// Sets both with a single MarkDirty, so the version rises by one and not two.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}
Vector3 Transform::localEulerAngles() const { return QuaternionToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(EulerToQuaternion(e)); }

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(world_[3]);
}

// Undoes the parent's whole matrix: with an unrotated parent at (10, 0, 0) and scale 2, world (14,
// 0, 0) becomes local (2, 0, 0).
void Transform::SetPosition(const Vector3& p) {
    if (const Transform* parentT = parent())
        SetLocalPosition(Vector3(glm::inverse(parentT->localToWorldMatrix()) * Vector4(p, 1.f)));
    else
        SetLocalPosition(p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

// World rotation is parent times local, so the parent's inverse has to be applied on the left.
void Transform::SetRotation(const Quaternion& q) {
    if (const Transform* p = parent())
        SetLocalRotation(glm::inverse(p->rotation()) * q);
    else
        SetLocalRotation(q);
}

Vector3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }

// Multiplies the scales axis by axis up the chain and ignores rotations, so it is only approximate
// under a rotated child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (const Transform* parentT = parent())
        SetLocalPositionAndRotation(Vector3(glm::inverse(parentT->localToWorldMatrix()) * Vector4(p, 1.f)),
                                    glm::inverse(parentT->rotation()) * q);
    else
        SetLocalPositionAndRotation(p, q);
}

Vector3 Transform::forward() const { return rotation() * axis::Forward; }
Vector3 Transform::right() const { return rotation() * axis::Right; }
Vector3 Transform::up() const { return rotation() * axis::Up; }

// The limit applies to the squared length, so directions shorter than about 1e-6 leave the
// rotation as it is.
void Transform::SetForward(const Vector3& dir) {
    if (glm::dot(dir, dir) < 1e-12f) return;
    LookAt(position() + dir);
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Points, vectors and directions differ in what applies to them. For an unrotated transform at
// (10, 0, 0) with scale 2, (1, 0, 0) becomes (12, 0, 0) as a point, (2, 0, 0) as a vector, where w
// = 0 drops the translation, and stays (1, 0, 0) as a direction, which is only rotated.
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.f));
}

// A local delta is rotated but not scaled, so its length is in world units either way.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void Transform::Rotate(const Vector3& e, bool worldSpace) {
    const Quaternion q = EulerToQuaternion(e);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

// Swings the position around the point and turns the object by the same angle, so it keeps its
// side towards the point. An axis of almost no length cannot be normalized and is ignored.
void Transform::RotateAround(const Vector3& point, const Vector3& ax, float degrees) {
    if (glm::dot(ax, ax) < 1e-12f) return;
    const Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(ax));
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 f = target - position();
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    Vector3 r = glm::cross(worldUp, f);
    // worldUp parallel to the view direction gives no right vector, so another axis stands in: Up,
    // or Forward when the view itself is nearly vertical.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::abs(f.y) < 0.999f ? axis::Up : axis::Forward, f);
    r = glm::normalize(r);
    // The order matters: f cross r makes r, u, f a right-handed set, which quat_cast needs to read
    // the matrix as a rotation.
    const Vector3 u = glm::cross(f, r);
    SetRotation(glm::normalize(glm::quat_cast(Matrix3(r, u, f))));
}

Transform* Transform::parent() const {
    const GameObject* go = gameObject();
    return go && go->parent_ ? go->parent_->transform_ : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// Counts children pending destruction too, matching the indexes GetChild accepts; Children and
// Find leave them out.
int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children_.size()) : 0; }

Transform* Transform::GetChild(int index) const {
    const GameObject* go = gameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->children_.size())) return nullptr;
    return go->children_[static_cast<std::size_t>(index)]->transform_;
}

// Matches one path part per level among direct children and takes the first hit without
// backtracking: for "a/b" with two children named a, only the first is searched for b. An empty
// path returns this transform, a missing part null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : t->gameObject()->children_)
            if (!child->pendingDestroy_ && child->name_ == part) {
                next = child->transform_;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

std::vector<Transform*> Transform::Children() const {
    std::vector<Transform*> out;
    if (const GameObject* go = gameObject())
        for (const auto& child : go->children_)
            if (!child->pendingDestroy_) out.push_back(child->transform_);
    return out;
}

std::vector<Transform*> Transform::Descendants(bool includeSelf) const {
    std::vector<Transform*> out;
    gameObject()->Walk([&](const GameObject& g) {
        out.push_back(g.transform_);
        return true;
    });
    // Dropping the first entry relies on Walk visiting this object before its descendants.
    if (!includeSelf && !out.empty()) out.erase(out.begin());
    return out;
}

// A transform counts as its own child here, which is how SetParent also refuses to make an object
// its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    if (go->parent_) {
        const auto& v = go->parent_->children_;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == go) return static_cast<int>(i);
        return 0;
    }
    return go->scene_ ? go->scene_->RootIndex(go) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& v = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(v.begin(), v.end(), [go](const auto& p) { return p.get() == go; });
    if (it == v.end()) return;
    auto owned = std::move(*it);
    v.erase(it);
    // The range is taken after the removal, so the index is the final position: moving A in A, B,
    // C to 5 clamps to 2 and gives B, C, A. SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, std::move(owned));
    go->TouchTree();
}

void Transform::SetAsLastSibling() {
    GameObject* go = gameObject();
    const auto& v = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    SetSiblingIndex(static_cast<int>(v.size()));
}

void Transform::DetachChildren() {
    // Children returns a copy, which is needed because each SetParent removes an entry from the
    // list behind it.
    for (Transform* child : Children()) child->SetParent(nullptr, true);
}

// Moves the object between owning lists and appends it as the last sibling. Asking for the current
// parent changes nothing, not even the order.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '", go->name(), "' cannot become a child of its own descendant '", target->name(), "'");
        return;
    }
    // Read before the move, while the old parent still defines the world pose. Reading also cleans
    // this transform, so the later MarkDirty reaches the whole subtree.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    // Owns the object between the two lists; without it, erasing the old entry would destroy it.
    std::unique_ptr<GameObject> owned;
    if (go->parent_) {
        auto& siblings = go->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [go](const auto& p) { return p.get() == go; });
        owned = std::move(*it);
        siblings.erase(it);
        go->parent_->TouchTree();
    } else {
        owned = go->scene_->TakeRoot(go);
    }
    Scene* oldScene = go->scene_;
    if (target) {
        go->parent_ = target;
        target->children_.push_back(std::move(owned));
        if (target->scene_ != oldScene) GameObject::MoveToScene(*go, target->scene_);
    } else {
        go->parent_ = nullptr;
        Scene* s = oldScene ? oldScene : SceneManager::GetActiveScene();
        s->AddRoot(std::move(owned));
    }
    go->TouchTree();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Local scale is world scale over the new parent's: 6 under a parent of 3 becomes 2. An
        // axis where the parent is 0 gets 0, avoiding the division.
        if (const Transform* p = parent()) {
            const Vector3 ps = p->lossyScale();
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localScale_ = worldScale;
        }
    }
    // Needed in both cases: the scale above is written directly, and with the local pose kept
    // nothing else has marked the world values stale.
    MarkDirty();
    // Comes last, so whatever it runs sees the new parent and pose. A root has no parent to switch
    // it off, hence true.
    Lifecycle::Propagate(*go, target ? target->activeInHierarchy_ : true);
}

}  // namespace engine
