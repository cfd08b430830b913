/*
 * Queues callbacks with a due time and runs them from Pump, which the engine's input step or an
 * outside driver calls. Items run by due time, then by posting order, and Post only ever adds to
 * the queue.
 */
#include "platform/Dispatcher.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

Dispatcher& Dispatcher::Get() { return engine::Engine::Get().Service<Dispatcher>(); }

void Dispatcher::Post(double delaySeconds, std::function<void()> fn, const engine::Object* owner) {
    if (!fn) return;
    if (delaySeconds < 0) delaySeconds = 0;
    items_.push_back({engine::Time::realtimeSinceStartup() + delaySeconds, nextSeq_++, std::move(fn),
                      owner ? owner->id() : engine::ObjectId{}, owner != nullptr});
}

void Dispatcher::Pump() {
    auto* engine = engine::Engine::TryGet();
    if (engine && !engine->inFrame()) externalPump_ = true;
    // A callback that calls Pump itself returns here, so callbacks never nest.
    if (pumping_ || items_.empty()) return;
    pumping_ = true;
    const double now = engine::Time::realtimeSinceStartup();
    // Items posted by a running callback get a seq at or above this limit and wait, so a callback
    // that reposts itself with no delay cannot loop forever.
    const std::uint64_t limit = nextSeq_;
    for (;;) {
        // The earliest due item posted before this pump began; ties keep the posting order.
        auto next = items_.end();
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->seq >= limit || it->due > now + 1e-9) continue;
            if (next == items_.end() || it->due < next->due - 1e-12 ||
                (std::abs(it->due - next->due) <= 1e-12 && it->seq < next->seq))
                next = it;
        }
        if (next == items_.end()) break;
        // Taken out before it runs, because fn may Post and reallocate items_, which would
        // invalidate the iterator.
        Item item = std::move(*next);
        items_.erase(next);
        if (item.hasOwner && !engine::ObjectRegistry::Resolve(item.owner)) continue;
        try {
            item.fn();
        } catch (const std::exception& e) {
            engine::Log::Error("Platform callback failed: ", e.what());
        }
    }
    pumping_ = false;
}

void Pump() {
    if (engine::Engine::TryGet()) Dispatcher::Get().Pump();
}

}  // namespace platform
