/*
 * Walks two transform trees in step and logs which children share a name, then, as a separate
 * step, links the second tree's joints to a body. DoCoppy only reads and logs; RelinkJoin is the
 * one that changes the scene.
 */
#include "game/core/follow/CoppyRagdollHelper.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Log.h"

namespace {

// Looks at direct children only; when names repeat, the first one wins.
engine::Transform* ChildNamed(const engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::Transform* child = parent->GetChild(i); child->gameObject()->name() == name) return child;
    return nullptr;
}

}  // namespace

void CoppyRagdollHelper::DoCoppy() {
    const engine::Transform* from = _from.get();
    const engine::Transform* to = _to.get();
    if (!from || !to) {
        Log::Error("CoppyRagdollHelper: set both trees before copying");
        return;
    }
    Walk(from, to);
}

void CoppyRagdollHelper::Walk(const engine::Transform* from, const engine::Transform* to) {
    for (int i = 0; i < from->childCount(); ++i) {
        const engine::Transform* child = from->GetChild(i);
        const engine::Transform* match = ChildNamed(to, child->gameObject()->name());
        Log::Info(from->childCount(), " ", child->gameObject()->name(), " ",
                  match ? match->gameObject()->name() : std::string("(none)"));
        // A child with no match ends its branch, so nothing below it is logged.
        if (match) Walk(child, match);
    }
}

void CoppyRagdollHelper::RelinkJoin() {
    const engine::Transform* to = _to.get();
    const engine::Transform* parent = transform()->parent();
    // Without a parent, or a Rigidbody on it, body is null and the joints are given null.
    engine::Rigidbody* body = parent ? parent->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    if (!to) return;
    for (engine::CharacterJoint* joint :
         to->gameObject()->GetComponentsInChildren<engine::CharacterJoint>(true))
        joint->SetConnectedBody(body);
}
