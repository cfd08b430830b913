/*
 * Reports a joint's life cycle and setting changes to the PhysicsWorld, which holds the built
 * constraint. Each setter stores its value first and then calls SettingsChanged, so the world
 * reads the new value.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
Joint::Joint() = default;

// The constraint, the built bodies and the connected frame take their defaults, so a copy starts
// unregistered and unbuilt.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
    // The lookup may give null, so a joint can be destroyed after the world has gone.
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Purge(*this);
}

void Joint::OnEnable() { Engine::Get().Service<PhysicsWorld>().Register(*this); }

void Joint::OnDisable() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Unregister(*this);
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // The stored connected frame belonged to the old link.
    connectedFrameSet_ = false;
    SettingsChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    connectedFrameSet_ = false;
    SettingsChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    connectedFrameSet_ = false;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    SettingsChanged();
}

void Joint::SettingsChanged() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Changed(*this);
}

}  // namespace engine
