/*
 * Keeps the crowd's lists, centre and outer edges, and passes on the orders to run, gather and
 * fight. Waiting characters register in allMembersScene, detectors move them into the crowd
 * through AddMember, and they leave by death or by TakeMemberToFight. Update averages the members
 * into CenterPoint and picks the edge members, which the moves then use as their bounds. Removing
 * the last member does not end the game by itself: CheckOutOfMember has to be called afterwards,
 * and OnRevive arms it again.
 */
#include "game/minigames/game13_runaway/MembersManager.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game13_runaway/FinalRoad.h"
#include "game/minigames/game13_runaway/Game13Controller.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MemberDetector.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

using engine::Vector3;

namespace {

// Finds the entry by address and removes the first match. An absent item is no error and just
// gives false.
template <class T>
bool Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    auto it =
        std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void MembersManager::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &MembersManager::OnRevive);
    if (Member* start = startMember.get()) {
        // Cleared before AddMember, so the start member keeps its own skin instead of being given
        // a random one.
        start->IsPrepare = false;
        AddMember(start);
    } else {
        Log::Error("Game13.MembersManager: no start member; the crowd starts empty");
    }
}

void MembersManager::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &MembersManager::OnRevive);
    Singleton::OnDestroy();
}

void MembersManager::Update() {
    const PlayerController* player = playerController.get();
    // While the player is inactive or the crowd is empty, the centre and the edges keep their last
    // values.
    if (!player || !player->IsActive || myMembers.empty()) return;
    Member* left = nullptr;
    Member* right = nullptr;
    Vector3 sum{0, 0, 0};
    int count = 0;
    for (const engine::Ref<Member>& ref : myMembers) {
        Member* member = ref.get();
        // Dead references are skipped and left out of the count, so they do not drag the average.
        // Members at x = -1, 0 and 4 give a centre of 1 and edges at -1 and 4.
        if (!member) continue;
        const float x = member->transform()->position().x;
        if (!left || x < left->transform()->position().x) left = member;
        if (!right || x > right->transform()->position().x) right = member;
        sum += member->transform()->position();
        ++count;
    }
    memberLeftEdge = left;
    memberRightEdge = right;
    if (engine::Transform* centre = CenterPoint.get(); centre && count > 0)
        centre->SetPosition(sum / static_cast<float>(count));
}

void MembersManager::AddMember(Member* member) {
    if (!member) return;
    // A member already in the crowd is left alone, so it is not listed, moved or sounded twice.
    if (std::any_of(myMembers.begin(), myMembers.end(),
                    [member](const engine::Ref<Member>& r) { return r.get() == member; }))
        return;
    myMembers.emplace_back(member);
    MemberFighting* fighting = member->MemberFighting();
    // A member without a fight part still runs with the crowd but is not called to a fight.
    if (fighting) myFightings.emplace_back(fighting);
    member->ActiveSkin();
    member->Active();
    Sfx::Fx(MyLib::CategorySound::Fx_GetHeart);
    // A member joining while the fighters gather (the in-game booster) walks to the fight too.
    if (FinalRoad* road = FinalRoad::I(); fighting && road && road->IsGathering()) SendToFight(fighting);
}

// Removing a member that is not listed does nothing, so Die may call this for one that
// TakeMemberToFight has already taken out.
void MembersManager::RemoveMember(Member* member) {
    if (!member) return;
    Erase(myMembers, member);
    if (MemberFighting* fighting = member->MemberFighting()) Erase(myFightings, fighting);
}

void MembersManager::CheckOutOfMember() {
    // The flag holds until a revive, so several deaths at the same moment end the game once.
    if (!myMembers.empty() || _isOutOfMemberRaised) return;
    _isOutOfMemberRaised = true;
    if (GameMaster* master = GameMaster::I()) master->GameOver();
}

// Takes the newest member off both lists and returns its fight part, or null when no fighter is
// left. A dead reference at the back is dropped and the next one tried. The crowd may be empty
// afterwards without a loss being raised; that is left to the end of the duel.
MemberFighting* MembersManager::TakeMemberToFight() {
    if (myFightings.empty()) return nullptr;
    if (!myMembers.empty()) {
        Member* last = myMembers.back().get();
        if (!last) {
            myMembers.pop_back();
            return TakeMemberToFight();
        }
        RemoveMember(last);
        return last->MemberFighting();
    }
    MemberFighting* last = myFightings.back().get();
    myFightings.pop_back();
    return last;
}

void MembersManager::SpawnMembersAround(int amount) {
    Member* prototype = memberTemplate.get();
    if (!prototype) {
        Log::Error("Game13.MembersManager: no member template; ", amount, " members not spawned");
        return;
    }
    FinalRoad* road = FinalRoad::I();
    // In the last fight newcomers appear at the gathering line, if there is one, because the
    // running centre is no longer where the fight is.
    engine::Transform* anchor =
        Game13Controller::InLastFight() && road && road->line ? road->line.get() : CenterPoint.get();
    if (!anchor) {
        Log::Error("Game13.MembersManager: nowhere to spawn members");
        return;
    }
    engine::Transform* parent = CenterPoint ? CenterPoint->parent() : nullptr;
    for (int i = 0; i < amount; ++i) {
        // Only x and z of the random point are used, and the height is set to the road. From an
        // anchor at z = 40 facing along the road, copies land between 39.5 and 42.5.
        const Vector3 r = engine::Random::insideUnitSphere() * kSpawnScatter;
        Vector3 at = anchor->position() + anchor->forward() + Vector3{r.x, 0, r.z};
        at.y = 0.f;
        engine::GameObject* copy =
            engine::Object::Instantiate(*prototype->gameObject(), at, engine::Quat::Identity(), parent);
        // The template is inactive, so the copy is switched on before SetMemberByRevive may start
        // a routine on it.
        copy->SetActive(true);
        Member* member = copy->GetComponent<Member>();
        if (!member) continue;
        member->SetMemberByRevive();
        // Must come before AddMember, which would otherwise give the copy a random skin.
        member->IsPrepare = false;
        AddMember(member);
    }
}

void MembersManager::RegistPrepareMembers(Member* member) {
    if (!member) return;
    member->IsFound = false;
    if (MemberDetector* detector = member->Detector.get()) detector->IsActive = false;
    allMembersScene.emplace_back(member);
}

// Tells whether the crowd's edge on the side it steers to has reached the bound. A direction with
// x of zero tests the left side, which does no harm, as a straight run does not change x.
bool MembersManager::IsCollideLimit(Vector3 direction) const {
    const PlayerController* player = playerController.get();
    if (!player) return false;
    // Before the first centre step there are no edges: nobody is at a bound.
    if (direction.x > 0) {
        const Member* right = memberRightEdge.get();
        return right && right->IsCloseRightEdge(player->LimitHorizontal.y);
    }
    const Member* left = memberLeftEdge.get();
    return left && left->IsCloseLeftEdge(player->LimitHorizontal.x);
}

void MembersManager::MoveMyMembers(Vector3 direction) {
    const PlayerController* player = playerController.get();
    if (!player || player->ManualMove) return;
    const float speed = player->SpeedForward();
    // A copy is walked, so a member that joins or leaves during a Move cannot upset the loop.
    const std::vector<engine::Ref<Member>> crowd = myMembers;
    for (const engine::Ref<Member>& ref : crowd)
        if (Member* member = ref.get()) member->Move(direction, speed);
}

void MembersManager::OnRevive() {
    // Cleared before spawning, so losing the revived crowd counts as a new loss.
    _isOutOfMemberRaised = false;
    SpawnMembersAround(kReviveMembers);
}

Vector3 MembersManager::GetDirectionMemberToCenter(const Member& member) const {
    const engine::Transform* centre = CenterPoint.get();
    if (!centre) return {0, 0, 0};
    const Vector3 to = centre->position() - member.transform()->position();
    // Inside the zone there is no pull, which also avoids normalizing a zero vector. With a zone
    // of 2.5, a member 2 away gets zero and one 4 away gets a unit direction.
    if (glm::length(to) < centerZone) return {0, 0, 0};
    return engine::Vec3::Normalized(to);
}

void MembersManager::MoveAllMembersToFight(Vector3 center, float radius) {
    // Manual movement stops the road run, which would otherwise push the fighters while they walk
    // to their places. Centre and radius are stored because AddMember sends late joiners to the
    // same gathering.
    if (PlayerController* player = playerController.get()) player->ManualMove = true;
    _fightCenter = center;
    _fightRadius = radius;
    StartCoroutine(IE_MoveAllMembersToFight());
}

engine::Routine MembersManager::IE_MoveAllMembersToFight() {
    // By index over the live list: fighters joining meanwhile get their order too.
    for (std::size_t i = 0; i < myFightings.size(); ++i) {
        SendToFight(myFightings[i].get());
        // One order per frame spreads the start of the walks.
        co_await engine::Wait::NextFrame();
    }
}

void MembersManager::SendToFight(MemberFighting* fighter) {
    if (!fighter) return;
    const Vector3 r = engine::Random::insideUnitSphere();
    // The random point lies within a unit sphere, so the spot stays within the radius: centre z =
    // 100, radius 4 and r.z = -0.5 give 98.
    fighter->GoToLastFight({_fightCenter.x + r.x * _fightRadius, 0, _fightCenter.z + r.z * _fightRadius});
}

// A fighter that no longer exists counts as ready, so it cannot block the fight, and an empty list
// is ready as well.
bool MembersManager::AllMemberReadyForLastFight() const {
    return std::all_of(myFightings.begin(), myFightings.end(), [](const engine::Ref<MemberFighting>& r) {
        const MemberFighting* f = r.get();
        return !f || f->IsReadyLastFight;
    });
}

void MembersManager::FakeFightMembers() {
    for (const engine::Ref<MemberFighting>& ref : myFightings)
        if (MemberFighting* fighter = ref.get()) fighter->PlayRandomFight();
}

}  // namespace Game13
