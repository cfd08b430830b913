#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

namespace Game6 {

// Drives a slapping animator on its own (no scene of the game binds it): a slap, spammed slaps, and
// the finishing slap once the last has played out.
class SlapActionControl : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    int timeToExit = 450;
    bool isPlaying = false;
    bool isSpam = false;

    void Play() { PlayAsync({}); }
    void PlayAsync(std::function<void()> completion);
    void PlayFinish(std::function<void()> completion);

private:
    engine::Task IE_Play(std::function<void()> completion);
    engine::Task IE_Finish(std::function<void()> completion);
};

}  // namespace Game6
