#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedTime_ = deviceTime_ = 0;
    fixedDeltaTime_ = 0.02;
    timeScale_ = 1;
    frameCount_ = fixedStepCount_ = 0;
    inFixedStep_ = false;
    targetFrameRate_ = 60;
}

}  // namespace engine
