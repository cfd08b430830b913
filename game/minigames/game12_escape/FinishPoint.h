#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game12 {

class MemberBody;

// The escape van: takes the squad in one member after the other, shuts its doors and wins the play.
class FinishPoint : public Singleton<FinishPoint> {
public:
    FinishPoint() { m_IsNeedDestroy = true; }

    engine::Ref<engine::GameObject> _nativeAdsContainer;
    engine::Ref<engine::Animator> vansAnimator;
    engine::Ref<engine::Transform> vansBody;
    float timeMoveMember = 1.5f;
    float timeJumpMember = 0.2f;
    float intervalMember = 0.5f;
    engine::Ref<engine::VirtualCamera> winCam;
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;

    // From the leader's touch on: the squad is the van's and nobody can be taken or killed.
    bool IsReceiving() const { return _isReceiving; }
    int Entered() const { return _entered; }

    // Takes the members as they stand now; a second call does nothing.
    void MoveMembers(const std::vector<engine::Ref<MemberBody>>& members);
    void DoWinAction();

    static constexpr float kTurnTime = 0.15f;
    static constexpr float kPulse = 1.1f;
    static constexpr float kPulseTime = 0.1f;

private:
    engine::Routine IE_MoveMembers(std::vector<engine::Ref<MemberBody>> members);
    void BoardOne(MemberBody& member);
    void CheckAllIn();

    bool _isReceiving = false;
    bool _walkDone = false;
    bool _won = false;
    int _started = 0;
    int _entered = 0;
};

}  // namespace Game12
