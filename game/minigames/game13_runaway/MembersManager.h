#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game13 {

class Member;
class MemberFighting;
class PlayerController;

// The crowd: who runs in it, who waits grey on the road, where its centre is, and who is taken off to
// a fight. Both crowd lists change only here, a member and its fight part together.
class MembersManager : public Singleton<MembersManager> {
public:
    MembersManager() { m_IsNeedDestroy = true; }

    engine::Ref<PlayerController> playerController;
    engine::Ref<Member> startMember;
    // Inactive; copied for every spawned member.
    engine::Ref<Member> memberTemplate;
    float centerZone = 2.5f;
    engine::Ref<engine::Transform> CenterPoint;
    std::vector<engine::Ref<Member>> allMembersScene;
    std::vector<engine::Ref<Member>> myMembers;
    std::vector<engine::Ref<MemberFighting>> myFightings;
    engine::Ref<Member> memberLeftEdge;
    engine::Ref<Member> memberRightEdge;

    std::vector<engine::Ref<Member>>& AllMembersInScene() { return allMembersScene; }
    std::vector<engine::Ref<Member>>& Members() { return myMembers; }
    std::vector<engine::Ref<MemberFighting>>& ListFighting() { return myFightings; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddMember(Member* member);
    void RemoveMember(Member* member);
    // The loss, once each time the crowd has become empty.
    void CheckOutOfMember();
    MemberFighting* TakeMemberToFight();
    void SpawnMembersAround(int amount);
    void RegistPrepareMembers(Member* member);
    bool IsCollideLimit(engine::Vector3 direction) const;
    void MoveMyMembers(engine::Vector3 direction);
    void OnRevive();
    engine::Vector3 GetDirectionMemberToCenter(const Member& member) const;

    // The final fight's operations.
    void MoveAllMembersToFight(engine::Vector3 center, float radius);
    bool AllMemberReadyForLastFight() const;
    void FakeFightMembers();
    // Sends one fighter to a random spot of the fight's gathering.
    void SendToFight(MemberFighting* fighter);

    static constexpr int kReviveMembers = 5;
    static constexpr float kSpawnScatter = 1.5f;

private:
    engine::Routine IE_MoveAllMembersToFight();

    bool _isOutOfMemberRaised = false;
    engine::Vector3 _fightCenter{0, 0, 0};
    float _fightRadius = 0.f;
};

}  // namespace Game13
