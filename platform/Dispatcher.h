#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace platform {

// Hands the stand-ins' callbacks to the game on the main thread, at one point of the frame (its input
// step), never inside the call that caused them. Latencies count device time. While a full-screen ad
// pauses the app no frame runs; the frame driver then calls Pump() after each frame instead.
class Dispatcher : public engine::EngineSystem {
public:
    static Dispatcher& Get();

    int order() const override { return -1000; }
    void OnInput() override { Pump(); }

    // Runs fn once delaySeconds of device time from now have passed, at the next pump point. A callback
    // whose owner is gone by then is dropped.
    void Post(double delaySeconds, std::function<void()> fn, const engine::Object* owner = nullptr);
    // Runs everything that is due, in the order it was posted. Callbacks posted meanwhile wait for the
    // next pump.
    void Pump();
    std::size_t pending() const { return items_.size(); }
    // Someone drives Pump() from outside the frame loop, so pausing the app cannot stall the stand-ins.
    bool externalPump() const { return externalPump_; }

private:
    struct Item {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
        engine::ObjectId owner;
        bool hasOwner;
    };
    std::vector<Item> items_;
    std::uint64_t nextSeq_ = 1;
    bool pumping_ = false;
    bool externalPump_ = false;
};

// For the frame driver: call after every engine.Frame().
void Pump();

}  // namespace platform
