/*
 * Runs slaps as tasks that share isPlaying: one triggers the animation and holds the flag for
 * timeToExit milliseconds, the other waits for it to clear before the finishing slap.
 */
#include "game/minigames/game06_runandslap/SlapActionControl.h"

namespace Game6 {

void SlapActionControl::PlayAsync(std::function<void()> completion) {
    StartTask(IE_Play(std::move(completion)));
}

void SlapActionControl::PlayFinish(std::function<void()> completion) {
    StartTask(IE_Finish(std::move(completion)));
}

engine::Task SlapActionControl::IE_Play(std::function<void()> completion) {
    // Read before the flag is set below, so a slap started while another plays counts as spam.
    isSpam = isPlaying;
    if (engine::Animator* a = animator.get()) {
        a->SetTrigger("Slap");
        a->SetBool("IsSpamSlap", isSpam);
    }
    isPlaying = true;
    co_await engine::Wait::Seconds(timeToExit / 1000.0);
    if (completion) completion();
    isPlaying = false;
}

engine::Task SlapActionControl::IE_Finish(std::function<void()> completion) {
    co_await engine::Wait::Until([this] { return !isPlaying; });
    if (engine::Animator* a = animator.get()) a->SetTrigger("FinishSlap");
    co_await engine::Wait::Seconds(2.0);
    if (completion) completion();
}

}  // namespace Game6
