/*
 * Checks a new time scale before storing it, and puts the timing values back to their starting
 * state.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("Time.SetTimeScale: ", scale, " is not a usable time scale; kept ", timeScale_);
        return;
    }
    // -0.5 is stored as 0, so the scale is never negative.
    timeScale_ = scale < 0 ? 0 : scale;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedTime_ = deviceTime_ = 0;
    fixedDeltaTime_ = 0.02;
    timeScale_ = 1;
    frameCount_ = fixedStepCount_ = 0;
    inFixedStep_ = false;
    targetFrameRate_ = 60;
}

}  // namespace engine
