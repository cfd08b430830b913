#pragma once

namespace platform {

// The phone around the game: network reachability.
class Device {
public:
    static bool IsNetworkReachable();
    static void SetNetworkReachable(bool reachable);
};

}  // namespace platform
