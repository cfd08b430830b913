#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Easing.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Internal to the tween manager.

enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };
inline constexpr std::size_t kTweenEventCount = 5;

// Callbacks of one tween, run in the order they were added. While a list is running, new callbacks
// wait in `pending` so the running list never moves.
struct TweenCallbacks {
    std::array<std::vector<std::function<void()>>, kTweenEventCount> lists;
    std::vector<std::pair<TweenEvent, std::function<void()>>> pending;
    int running = 0;
};

// A child tween or a callback placed on a sequence's timeline.
struct SequenceItem {
    double at = 0;
    double length = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 for a callback
    std::function<void()> callback;
    bool isCallback() const { return generation == 0; }
};

struct SequenceData {
    // Sorted by `at`; items at the same time keep the order they were added in.
    std::vector<SequenceItem> items;
    double lastStart = 0;
    // The position the children were last driven to; below zero before a loop's first drive.
    double position = -1;
};

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

struct TweenRecord {
    std::unique_ptr<TweenDriver> driver;  // null for sequences and delayed calls
    std::unique_ptr<SequenceData> sequence;
    std::unique_ptr<TweenCallbacks> callbacks;
    std::unique_ptr<AnimationCurve> curve;
    ObjectId target;
    ObjectId link;
    // Position on the tween's own timeline, delay included.
    double time = 0;
    // The clock (scaled or unscaled) when the tween last took its time from it.
    double lastClock = 0;
    std::int64_t id = 0;
    double delay = 0;
    double duration = 0;
    float overshoot = kEaseOvershoot;
    float period = 0;
    int loops = 1;
    int completedLoops = 0;
    std::uint32_t slot = 0;
    std::uint32_t parent = kNoParent;  // the slot of the sequence that drives it
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool live = true;
    bool started = false;
    bool completed = false;
    bool paused = false;
    bool unscaled = false;
    bool autoKill = true;
    bool hasId = false;

    bool nested() const { return parent != kNoParent; }
    double end() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
};

}  // namespace engine
