#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "game/core/Singleton.h"

namespace Game13 {

class EnemyJanitor;

// The end of the road: the castle opens, soldiers come out, both sides gather and then fall one for
// one every 0.7 s until one side is empty.
class FinalRoad : public Singleton<FinalRoad> {
public:
    FinalRoad() { m_IsNeedDestroy = true; }

    float radiusTeam = 2.f;
    int totalEnemy = 0;
    float intervalSpawn = 0.1f;
    float y = 0.f;
    engine::Ref<engine::Animator> castleAnimator;
    engine::Ref<engine::VirtualCamera> fightCam;
    engine::Ref<engine::VirtualCamera> endCam;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> pointJanitors;
    engine::Ref<engine::Transform> pointMembers;
    // Inactive; copied for every soldier.
    engine::Ref<EnemyJanitor> janitorTemplate;
    engine::Ref<engine::Transform> line;
    std::vector<engine::Ref<EnemyJanitor>> AllJanitor;
    bool isActived = false;
    bool isFightEnd = true;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartFight(bool isRevive);
    void OnRevive();
    void SetJanitorAmount(int amount) { totalEnemy = amount; }
    // From the walk orders until every fighter stands ready.
    bool IsGathering() const { return _isGathering; }

    static constexpr double kExchange = 0.7;
    static constexpr double kClosingWait = 1.5;
    static constexpr float kCloseInTime = 3.f;
    static constexpr double kReviveDelay = 0.2;

private:
    bool AllJanitorsReady() const;
    engine::Routine IE_Fight(bool isRevive, std::uint64_t run);
    engine::Routine IE_FightSound(std::uint64_t run);
    engine::Routine IE_SpawnJanitors();
    engine::Routine IE_Revive();

    // Each run of the fight knows its number; a run that is no longer the latest ends nothing.
    std::uint64_t _fightRun = 0;
    bool _isGathering = false;
};

}  // namespace Game13
