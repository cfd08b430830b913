/*
 * Runs the last battle. The first Player-tagged collider to enter the trigger starts IE_Fight,
 * which has the soldiers spawned beside it, sends the crowd to its spot, waits for both sides,
 * closes them in and takes one from each side per exchange. A revive during the last fight starts
 * the same routine again with the soldiers still standing. Each start raises _fightRun, and an
 * older run that finds its number outdated leaves, so two runs do not trade members at once.
 * AllJanitor holds the soldiers still to be beaten: the spawn fills it, the exchange empties it.
 */
#include "game/minigames/game13_runaway/FinalRoad.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Tag.h"
#include "game/minigames/game13_runaway/EnemyJanitor.h"
#include "game/minigames/game13_runaway/Game13Controller.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

using engine::Vector3;

namespace {

void SetLive(const engine::Ref<engine::VirtualCamera>& cam, bool on) {
    if (engine::VirtualCamera* c = cam.get()) c->gameObject()->SetActive(on);
}

}  // namespace

void FinalRoad::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &FinalRoad::OnRevive);
}

void FinalRoad::OnDestroy() {
    // Undoes the subscription made in Start, so a later revive does not call into a destroyed
    // road.
    ServiceHooks::Revive().OnRevive().Remove(this, &FinalRoad::OnRevive);
    Singleton::OnDestroy();
}

void FinalRoad::OnTriggerEnter(engine::Collider& other) {
    // Every member built carries the Player tag, so the flag keeps the rest of the crowd from
    // starting further fights.
    if (isActived || !other.gameObject()->CompareTag(Tag::Player)) return;
    isActived = true;
    StartFight(false);
}

void FinalRoad::StartFight(bool isRevive) {
    // Raising the number retires the previous run: when run 2 starts, run 1 compares 1 with 2
    // after its next wait and leaves.
    StartCoroutine(IE_Fight(isRevive, ++_fightRun));
}

bool FinalRoad::AllJanitorsReady() const {
    return std::all_of(AllJanitor.begin(), AllJanitor.end(), [](const engine::Ref<EnemyJanitor>& r) {
        const EnemyJanitor* j = r.get();
        // A soldier that no longer exists counts as ready, so it cannot hold up the wait.
        return !j || j->IsReady;
    });
}

engine::Routine FinalRoad::IE_Fight(bool isRevive, std::uint64_t run) {
    MembersManager* crowd = MembersManager::I();
    if (!crowd) {
        Log::Error("Game13.FinalRoad: no crowd manager; the fight cannot start");
        co_return;
    }
    auto overtaken = [this, run] { return run != _fightRun; };

    SetLive(fightCam, true);
    SetLive(endCam, false);
    // Cleared before IE_FightSound starts, since that loop ends as soon as it sees the flag set.
    isFightEnd = false;
    if (!isRevive) {
        SetLive(fightCam, true);
        StartCoroutine(IE_SpawnJanitors());
        if (Game13Controller* control = Game13Controller::I.get()) control->IsInLastFight = true;
    } else {
        // No spawning on a revive: the soldiers left in the list go straight to their attack loop
        // while the crowd gathers again.
        for (const engine::Ref<EnemyJanitor>& ref : AllJanitor)
            if (EnemyJanitor* janitor = ref.get()) janitor->Fight();
    }

    engine::Transform* members = pointMembers.get();
    engine::Transform* janitors = pointJanitors.get();
    if (!members || !janitors) {
        Log::Error("Game13.FinalRoad: the gathering spots are missing; the fight cannot start");
        co_return;
    }
    _isGathering = true;
    crowd->MoveAllMembersToFight(members->position(), radiusTeam);
    // Also true for an outdated run, so that it wakes and leaves instead of waiting on a gathering
    // that now belongs to a newer one.
    auto ready = [this, crowd, run] {
        return run != _fightRun || (crowd->AllMemberReadyForLastFight() && AllJanitorsReady());
    };
    co_await engine::Wait::Until(ready);
    if (overtaken()) co_return;
    _isGathering = false;

    // Fighters become children of their spot so that moving the spot carries the whole side. The
    // soldiers were already created under theirs.
    for (const engine::Ref<MemberFighting>& ref : crowd->ListFighting())
        if (MemberFighting* fighter = ref.get()) fighter->transform()->SetParent(members);
    co_await engine::Wait::Seconds(0.2);
    if (overtaken()) co_return;
    crowd->FakeFightMembers();
    for (const engine::Ref<EnemyJanitor>& ref : AllJanitor)
        if (EnemyJanitor* janitor = ref.get()) janitor->Fight();
    StartCoroutine(IE_FightSound(run));

    // Attrition: both sides close in, then one for one every 0.7 s.
    const Vector3 meet = (members->position() + janitors->position()) * 0.5f;
    // The approach takes 3 s and the exchanges do not wait for it: those at about 0.7, 1.4, 2.1
    // and 2.8 s come while the sides are still closing in.
    engine::Tween::Move(members, meet, kCloseInTime);
    engine::Tween::Move(janitors, meet, kCloseInTime);
    // Ends when either side is empty. Five fighters against three soldiers makes three exchanges,
    // about 2.1 s, and the fighters left over bring the win.
    while (!AllJanitor.empty() && !crowd->ListFighting().empty()) {
        co_await engine::Wait::Seconds(kExchange);
        if (overtaken()) co_return;
        MemberFighting* fighter = crowd->TakeMemberToFight();
        // Goes back to the wait, so no soldier falls without a member falling too.
        if (!fighter) continue;
        engine::Ref<EnemyJanitor> janitor = AllJanitor.front();
        if (EnemyJanitor* j = janitor.get()) j->Die();
        fighter->Die();
        // Looked up again by id instead of erasing the front, so the right entry goes even if the
        // deaths changed the list.
        auto it =
            std::find_if(AllJanitor.begin(), AllJanitor.end(),
                         [&janitor](const engine::Ref<EnemyJanitor>& r) { return r.id() == janitor.id(); });
        if (it != AllJanitor.end()) AllJanitor.erase(it);
    }
    co_await engine::Wait::Seconds(kClosingWait);
    // A revive during the closing wait has started a newer run; leaving here keeps this one from
    // switching to the end camera or declaring a win.
    if (overtaken()) co_return;

    isFightEnd = true;
    SetLive(fightCam, false);
    SetLive(endCam, true);
    // With nobody left the last death has already raised the loss.
    if (!crowd->ListFighting().empty())
        if (GameMaster* master = GameMaster::I()) master->GameWin();
}

// Plays a blow every 350 to 750 ms at random, so the clash has no steady beat. It checks for the
// end only after a pause, so it may outlast the fight by one pause without a sound.
engine::Routine FinalRoad::IE_FightSound(std::uint64_t run) {
    while (!isFightEnd && run == _fightRun) {
        Sfx::Fx(MyLib::CategorySound::Fx_Fighting);
        co_await engine::Wait::Milliseconds(engine::Random::Range(350, 750));
    }
}

engine::Routine FinalRoad::IE_SpawnJanitors() {
    if (!gameObject()->activeInHierarchy()) co_return;
    if (engine::Animator* castle = castleAnimator.get()) castle->SetTrigger("open");
    co_await engine::Wait::Seconds(0.5);
    EnemyJanitor* prototype = janitorTemplate.get();
    engine::Transform* from = spawnPoint.get();
    engine::Transform* spot = pointJanitors.get();
    if (!prototype || !from || !spot) {
        Log::Error("Game13.FinalRoad: no soldier template or spots; no soldier comes out");
        co_return;
    }
    for (int i = 0; i < totalEnemy; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(*prototype->gameObject(), from->position(),
                                                               engine::Quat::Identity(), spot);
        copy->SetActive(true);
        if (EnemyJanitor* janitor = copy->GetComponent<EnemyJanitor>()) {
            // Listed before it has walked out, so AllJanitorsReady waits for it as well.
            AllJanitor.emplace_back(janitor);
            const Vector3 r = engine::Random::insideUnitSphere();
            const Vector3 at = spot->position();
            // Only x and z of the random point are used, so a spot lies within radiusTeam of the
            // centre: 0.5 on x with a radius of 2 is 1 unit aside. The height comes from the field
            // `y`.
            janitor->GoToFight({at.x + r.x * radiusTeam, y, at.z + r.z * radiusTeam});
        }
        co_await engine::Wait::Seconds(intervalSpawn);
    }
}

void FinalRoad::OnRevive() {
    // A revive earlier on the road is not this object's concern.
    if (!Game13Controller::InLastFight()) return;
    StartCoroutine(IE_Revive());
}

engine::Routine FinalRoad::IE_Revive() {
    co_await engine::Wait::Seconds(kReviveDelay);
    StartFight(true);
}

}  // namespace Game13
