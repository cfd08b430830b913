#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/minigames/game14_hideandseek/CharacterController.h"

namespace Game14 {

// A character on a navigation agent: a hider wandering between random walk points, or the seeker,
// which wanders the same way until someone is within its view's reach and then chases them.
class PlayerAIController : public CharacterController {
public:
    engine::Ref<engine::NavMeshAgent> _agent;
    float _walkPointRange = 7.f;
    engine::Vector3 _walkPoint{0, 0, 0};
    bool _walkPointSet = false;
    bool _isPaused = false;
    bool _isFoundTarget = false;
    bool isRunning = false;
    engine::Vector3 disToWalkPoint{0, 0, 0};
    engine::Quaternion lookRotation{1, 0, 0, 0};

    // Walk and chase points are looked for this near the wanted point.
    static constexpr float kSampleDistance = 2.f;
    static constexpr float kTurnRate = 5.f;
    static constexpr float kArrived = 1.f;

    engine::NavMeshAgent* Agent() const { return _agent.get(); }

    void Start() override;
    void Update() override;
    void FoundIt() override;
    void FindTargetsInViewRadius() override;
    void FoundTarget(engine::Transform* target) override;
    void Save() override;
    void StopAction() override;

    void Move();
    void SeachWalkPoint();

private:
    void TurnTowards(const engine::Vector3& point);
    engine::Routine IE_Pause();
};

}  // namespace Game14
