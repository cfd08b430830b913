#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace engine::testing {

// Runs `work` in a child process, waits until it writes a byte to the descriptor it is given (it is
// under way), kills it with SIGKILL after a random pause of up to `maxPause` microseconds, and reaps
// it. `work` never returns. False, with the failure added, when a step went wrong.
inline bool KillMidway(const std::function<void(int readyFd)>& work, std::mt19937& rng, useconds_t maxPause) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(1);
    }
    close(fds[1]);
    char c = 0;
    const bool started = read(fds[0], &c, 1) == 1;
    close(fds[0]);
    if (started) usleep(std::uniform_int_distribution<useconds_t>(0, maxPause)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "the child could not be reaped";
        return false;
    }
    if (!started) {
        ADD_FAILURE() << "the child died before it got going";
        return false;
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        ADD_FAILURE() << "the child ended on its own, status " << status;
        return false;
    }
    return true;
}

}  // namespace engine::testing
