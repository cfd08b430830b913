#pragma once

#include <functional>
#include <string>

// The shell's door to the ad facade. Without the services object the plain choices still go on and
// the rewarded ones pay nothing, as when no ad is available.
class ShellAds {
public:
    // done runs exactly once: when the interstitial closes, or at once when none is shown.
    static void Interstitial(const std::string& placement, std::function<void()> done);
    // onReward runs only when the reward is earned.
    static void Rewarded(const std::string& placement, std::function<void()> onReward);
    // A full-screen ad covers the game now.
    static bool IsAdOnScreen();
};
