#pragma once

#include <string_view>

namespace platform {

// The app going to the background and coming back: around full-screen ads and on scripted trips. The
// wall clock moves on while the app is away (by the device time that passed, when the process itself ran
// faster than that), while no frame runs.
class Lifecycle {
public:
    // Posts the scenario's background trips; once per run.
    static void Start();
    static void Pause(std::string_view reason);
    static void Resume(std::string_view reason);
    static bool IsPaused();
};

}  // namespace platform
