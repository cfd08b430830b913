#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Game13 {

class EnemyFightForward;
class EnemyJanitor;
class Member;

// The characters of the road, each a template the scene copies or builds in place.
class CrowdBuilder {
public:
    // Members and soldiers: characters never collide with one another.
    static constexpr int kMemberLayer = 23;
    // What a member's ground ray looks for.
    static constexpr int kRoadLayer = 24;

    // A member standing at `at`: solid when `isPrepare` is clear, else a grey trigger waiting.
    static Member* BuildMember(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                               bool isPrepare);
    // A knife enemy on the road facing the crowd.
    static EnemyFightForward* BuildKnifeEnemy(engine::Transform* parent, engine::Vector3 at);
    // The inactive castle soldier every spawn copies.
    static EnemyJanitor* BuildJanitorTemplate(engine::Transform* parent);
};

}  // namespace Game13
