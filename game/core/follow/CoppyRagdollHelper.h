#pragma once

#include "engine/core/Core.h"

// A set-up tool for ragdolls, run from the scene.
class CoppyRagdollHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _from;
    engine::Ref<engine::Transform> _to;

    // Walks both trees together, pairing children by name, and logs each pair.
    void DoCoppy();
    // Links every character joint at or below _to to the body of this tool's parent object.
    void RelinkJoin();

private:
    void Walk(const engine::Transform* from, const engine::Transform* to);
};
