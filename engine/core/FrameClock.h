#pragma once

#include <algorithm>

namespace engine {

// The play time each frame gets from the device's clock: the time since the last frame, at most
// kLongestFrame. Time the last frame spent loading (a new scene's first frame) is not play time, so
// that a fade begun after it runs its whole length.
class FrameClock {
public:
    static constexpr double kLongestFrame = 0.25;

    explicit FrameClock(double now) : last_(now) {}
    // Seconds of play of the frame that starts now.
    double Tick(double now) {
        const double dt = std::clamp(now - last_, 0.0, kLongestFrame);
        last_ = now;
        return dt;
    }
    // The frame that just ended was spent loading: the next one counts from now.
    void SkipTo(double now) { last_ = now; }

private:
    double last_;
};

}  // namespace engine
