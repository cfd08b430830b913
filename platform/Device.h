#pragma once

#include "platform/Scenario.h"

namespace platform {

// The phone around the game: network reachability, on the scenario's timeline of device time.
class Device {
public:
    static NetworkReachability InternetReachability();
    static bool IsNetworkReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
    // Sets the reachability from now on, over the scripted timeline.
    static void SetNetworkReachable(bool reachable);
};

}  // namespace platform
