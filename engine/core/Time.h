#pragma once

#include <cstdint>

namespace engine {

// Frame timing as scenes see it. Written only by the frame loop.
class Time {
public:
    static float deltaTime() { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
    static float timeScale() { return timeScale_; }
    // One global value, as the game sets it; never reset by the engine. Negative means 0; a value that
    // is not a number is refused with an error.
    static void SetTimeScale(float scale);
    static std::int64_t frameCount() { return frameCount_; }
    static std::int64_t fixedStepCount() { return fixedStepCount_; }
    static bool inFixedStep() { return inFixedStep_; }
    // Device time: runs on while the app is paused and at time scale 0.
    static double realtimeSinceStartup() { return deviceTime_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Maximum scaled time added to the fixed-step accumulator in one frame.
    static constexpr double kMaxFixedCatchUp = 0.1;

private:
    friend class Engine;
    static void Reset();

    static inline double deltaTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline double fixedDeltaTime_ = 0.02;
    static inline double deviceTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
    static inline std::int64_t fixedStepCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
