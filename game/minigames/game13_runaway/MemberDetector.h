#pragma once

#include "engine/core/Core.h"

namespace Game13 {

class Member;

// A crowd member's recruiting sensor: grey members within its radius join the crowd.
class MemberDetector : public engine::Behaviour {
public:
    float radius = 1.5f;
    bool IsActive = false;
    engine::Ref<engine::Transform> Body;
    // The member it belongs to, which it never recruits.
    engine::Ref<Member> _member;

    void Update() override;
};

}  // namespace Game13
