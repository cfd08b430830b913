/*
 * Keeps the physics world informed about a collider and answers which body it moves with and what
 * its triangles are in world space. Enabling registers it, disabling unregisters it and
 * destruction purges it, while a changed trigger flag, centre or material is stored first and then
 * reported through Changed. Apart from OnEnable, the calls look the world up in a way that may
 * give null, so they still work when there is none.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
Collider::Collider() = default;

// Copies the settings but no world state: the new collider starts unregistered, with no shape,
// object or serial of its own.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_), material_(other.material_) {}

Collider::~Collider() { ReleaseFromWorld(); }

void Collider::ReleaseFromWorld() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Purge(*this);
}

void Collider::OnEnable() { Engine::Get().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Changed(*this);
}

void Collider::SetCenter(const Vector3& center) {
    if (center_ == center) return;
    center_ = center;
    ShapeChanged();
}

// Reports a change even when the new material equals the old one, unlike the trigger and centre
// setters.
void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Changed(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // attached_ can be out of date while the collider waits for a rebuild, so it is used only
    // outside that time.
    if (registered_ && !queued_) return attached_;
    // Not yet built: the body it will move with.
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (Rigidbody* rb = g->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

BodyKind Collider::bodyKind() const {
    const Rigidbody* rb = attachedRigidbody();
    return rb ? rb->kind() : BodyKind::Static;
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center_); }

void Collider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    const std::size_t first = vertices.size();
    const std::size_t firstIndex = indices.size();
    AppendLocalTriangles(vertices, indices);
    const Matrix4& m = transform()->localToWorldMatrix();
    for (std::size_t i = first; i < vertices.size(); ++i) vertices[i] = Vector3(m * Vector4(vertices[i], 1.f));
    // The appended indices count from the shape's own first vertex: with 8 vertices already in the
    // list, index 2 becomes 10.
    for (std::size_t i = firstIndex; i < indices.size(); ++i) indices[i] += static_cast<std::uint32_t>(first);
    // A mirroring scale turns faces inside out.
    const Vector3 s = transform()->lossyScale();
    // Scale (-1, 1, 1) has a negative product and needs the swap; (-1, -1, 1) is a half turn, so
    // its faces stay as they are.
    if (s.x * s.y * s.z < 0)
        for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

bool Collider::ParentChanged() const {
    return lastParent_.id() != Ref<GameObject>(gameObject()->parentObject()).id();
}

void Collider::RememberParent() { lastParent_ = gameObject()->parentObject(); }

}  // namespace engine
