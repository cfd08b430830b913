#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace Game15 {

// A room's door: plays its opening and closing states. Its animator runs only while the door moves:
// thirty-two doors at rest are not sampled every frame, and a disabled animator keeps its pose.
class Door : public engine::Behaviour {
public:
    static constexpr int DoorOpenHash = engine::Animator::StringToHash("DoorOpen");
    static constexpr int DoorCloseHash = engine::Animator::StringToHash("DoorClose");

    engine::Ref<engine::Animator> animator;

    void OpenDoor() { PlayState(DoorOpenHash); }
    void CloseDoor() { PlayState(DoorCloseHash); }

    void Update() override;

private:
    void PlayState(int hash);
};

}  // namespace Game15
