#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game15_mingle/CharacterMovement.h"

namespace Game15 {

// A bot that is sent to no room: walks to random points of the hall, idling between them.
class BotRandomMove : public engine::Behaviour {
public:
    engine::Ref<CharacterMovement> characterMovement;
    float moveRadius = 10.f;
    float idleTime = 2.f;
    bool isMoving = false;
    engine::Vector3 targetPos{0, 0, 0};

    void MoveToRandomPosition();
    void StartWaitAndMove();
    void Stop();
    void StopWaitAndMove();

private:
    engine::Routine WaitAndMove();
    engine::RoutineHandle _wander;
};

}  // namespace Game15
