/*
 * Boards the squad into the van and raises the win once. MoveMembers latches _isReceiving, shows
 * the win view and starts a coroutine that sends off one member every intervalMember seconds, each
 * on its own tween sequence. Those sequences can overlap, so the end is found by counting:
 * _started rises at departure, _entered at arrival, and _walkDone tells that nobody else will
 * leave. CheckAllIn runs at the walk's end and after each tweened arrival, and goes on to
 * DoWinAction once the counts meet.
 */
#include "game/minigames/game12_escape/FinishPoint.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/utils/SetShown.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"

namespace Game12 {

void FinishPoint::MoveMembers(const std::vector<engine::Ref<MemberBody>>& members) {
    if (_isReceiving) return;
    _isReceiving = true;
    SetShown(_nativeAdsContainer, true);
    SetShown(winCam, true);
    // A copy: the squad as it stood at the touch.
    StartCoroutine(IE_MoveMembers(members));
}

engine::Routine FinishPoint::IE_MoveMembers(std::vector<engine::Ref<MemberBody>> members) {
    // Dead and destroyed members are dropped once, before the first departure. If nobody is left,
    // the loop is skipped and 0 >= 0 wins straight away.
    std::erase_if(members, [](const engine::Ref<MemberBody>& m) { return !m || m->IsDead(); });
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A member gone during the walk is counted in, so the van still closes.
        if (MemberBody* member = members[i].get())
            BoardOne(*member);
        else
            ++_started, ++_entered;
        if (i + 1 == members.size()) break;
        co_await engine::Wait::Seconds(intervalMember);
    }
    // Set only after the last departure. With intervalMember at 2, the first member would be in
    // after about 1.9 s (1.5 + 0.2 + two pulses of 0.1) while _started is still 1, and 1 >= 1
    // would close the van on the rest.
    _walkDone = true;
    CheckAllIn();
}

void FinishPoint::BoardOne(MemberBody& member) {
    engine::Transform* body = member.Body.get();
    engine::Transform* front = point1.get();
    engine::Transform* inside = point2.get();
    if (!body || !front || !inside) {
        engine::Log::Error("Game12.FinishPoint: a member, point1 or point2 is missing; ",
                           member.gameObject()->name(), " is counted in");
        // Both counts rise together, so a member that cannot walk never leaves _entered short of
        // _started.
        ++_started;
        ++_entered;
        return;
    }
    ++_started;
    const engine::Vector3 van = vansBody ? vansBody->position() : inside->position();
    const engine::Vector3 from = body->position();
    // The van drives the walk: the body no longer pushes or is pushed.
    if (auto* rigid = member.GetComponent<engine::Rigidbody>()) {
        rigid->SetVelocity({0, 0, 0});
        rigid->SetKinematic(true);
    }
    if (auto* collider = member.GetComponent<engine::Collider>()) collider->SetTrigger(true);
    if (member.IsMainPlayer) {
        if (PlayerController* leader = PlayerController::I()) leader->RunAnim();
    } else if (Staff* staff = member.StaffCpt.get()) {
        staff->RunAnim();
    }
    engine::Vector3 look = van - from;
    // Flattened, so the body turns about the upright axis only and does not tilt toward a van
    // origin at another height.
    look.y = 0;
    const engine::Quaternion facing = engine::Quat::LookRotation(look);
    engine::TweenSequence sequence =
        engine::Tween::Sequence(this)
            .Append(engine::Tween::Move(body, front->position(), timeMoveMember))
            .Join(engine::Tween::Rotate(body, facing, kTurnTime))
            .Append(engine::Tween::Move(body, inside->position(), timeJumpMember));
    if (engine::Transform* van = vansBody.get())
        sequence = sequence.Append(engine::Tween::Scale(van, kPulse, kPulseTime))
                       .Append(engine::Tween::Scale(van, 1.f, kPulseTime));
    engine::Ref<engine::GameObject> who = member.gameObject();
    sequence.OnComplete([this, who] {
        SetShown(who, false);
        ++_entered;
        CheckAllIn();
    });
}

void FinishPoint::CheckAllIn() {
    // The win follows the last entry, also when that came before the walk's end.
    if (_walkDone && _entered >= _started) DoWinAction();
}

void FinishPoint::DoWinAction() {
    // DoWinAction is public as well as called from CheckAllIn, so the latch keeps the door trigger
    // and GameWin to a single run.
    if (_won) return;
    _won = true;
    if (engine::Animator* animator = vansAnimator.get()) animator->SetTrigger("close");
    if (GameMaster* master = GameMaster::I()) master->GameWin();
}

}  // namespace Game12
