#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace Game15 {

// A room's door: plays its opening and closing states.
class Door : public engine::Behaviour {
public:
    static constexpr int DoorOpenHash = engine::Animator::StringToHash("DoorOpen");
    static constexpr int DoorCloseHash = engine::Animator::StringToHash("DoorClose");

    engine::Ref<engine::Animator> animator;

    void OpenDoor() { PlayState(DoorOpenHash); }
    void CloseDoor() { PlayState(DoorCloseHash); }

private:
    void PlayState(int hash);
};

}  // namespace Game15
