/*
 * Stores tweens in a packed array, reached through slots whose generation tells a live handle from
 * a stale one, and moves them along their timelines. On each update, top-level tweens get the time
 * passed on their own clock; Advance turns it into a loop and a progress, writes the value and
 * runs callbacks. A sequence does the same, then drives its children through Advance again, so
 * children never read a clock. Killing only marks a record dead, and Compact removes it after the
 * update pass, which keeps indexes valid while callbacks run. Since callbacks may add or kill
 * tweens, records are fetched again by index and a false result means the tween died.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

namespace {
// Times closer than this count as equal, so sums of frame times land on loop ends and sequence slots.
constexpr double kEps = 1e-7;
}  // namespace

TweenManager::TweenManager() {
    current_ = this;
}

TweenManager::~TweenManager() {
    // A manager made later may have taken over as current, and must not be unset by an older one
    // going away.
    if (current_ == this) current_ = nullptr;
}

TweenManager& TweenManager::Get() {
    return Engine::Get().Service<TweenManager>();
}

// ---------------------------------------------------------------------------------------------------
// Table

std::size_t TweenManager::NewRecord(const Object* target) {
    std::uint32_t slot;
    // A freed slot had its generation raised when its tween was killed, so handles to the former
    // tween do not match the new one.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.used = true;
    // Taken before the record is appended, so the current size is the index it will get.
    s.dense = static_cast<std::uint32_t>(records_.size());
    TweenRecord& r = records_.emplace_back();
    r.slot = slot;
    r.target = target->id();
    // Time counts from creation, not from zero. A new tween runs on scaled time; DoSetUpdate reads
    // the clock again if that changes.
    r.lastClock = Time::timeAsDouble();
    return s.dense;
}

TweenHandle TweenManager::Add(const Object* target, std::unique_ptr<TweenDriver> driver, float duration,
                              const char* what) {
    if (!target || !target->IsAlive()) {
        Log::Error("Tween ", what, ": the target is missing or destroyed; no tween was made");
        return TweenHandle();
    }
    // The negated test also catches NaN. The tween is still made, with length 0, so settings and
    // callbacks chained on it keep working.
    if (!(duration >= 0.f) || !std::isfinite(duration)) {
        Log::Error("Tween ", what, ": bad duration ", duration, "; using 0");
        duration = 0.f;
    }
    const std::size_t i = NewRecord(target);
    TweenRecord& r = records_[i];
    r.duration = duration;
    // Must come before the driver is moved into the record. A null driver is allowed and gives a
    // tween that only keeps time and runs callbacks.
    if (driver) r.ease = driver->defaultEase();
    r.driver = std::move(driver);
    return TweenHandle(IdOf(r));
}

TweenSequence TweenManager::AddSequence(const Object* owner) {
    if (!owner || !owner->IsAlive()) {
        Log::Error("Tween sequence: the owner is missing or destroyed; no sequence was made");
        return TweenSequence();
    }
    const std::size_t i = NewRecord(owner);
    TweenRecord& r = records_[i];
    r.sequence = std::make_unique<SequenceData>();
    // A sequence's ease bends the position of all its children. With OutQuad, a 4 second sequence
    // would stand at 3 seconds after only 2, so Linear is what keeps children at their own times.
    r.ease = Ease::Linear;
    return TweenSequence(IdOf(r));
}

// A pure lookup that never kills. The generation fails as soon as a tween is killed, although its
// slot stays in use until Compact.
std::size_t TweenManager::IndexOfSlot(std::uint32_t slot, std::uint32_t generation) const {
    if (generation == 0 || slot >= slots_.size()) return npos;
    const Slot& s = slots_[slot];
    if (!s.used || s.generation != generation) return npos;
    return records_[s.dense].live ? s.dense : npos;
}

// Not const, because a tween found without its target, or inside a sequence that lost its own, is
// killed here before npos is returned.
std::size_t TweenManager::IndexOf(TweenId id) {
    const std::size_t i = IndexOfSlot(id.slot, id.generation);
    if (i == npos || !ChainAlive(i)) return npos;
    return i;
}

TweenRecord* TweenManager::Resolve(TweenId id) {
    const std::size_t i = IndexOf(id);
    return i == npos ? nullptr : &records_[i];
}

Object* TweenManager::LiveTarget(const TweenRecord& r) {
    Object* target = ObjectRegistry::Resolve(r.target);
    return (r.link.IsNull() || ObjectRegistry::Resolve(r.link)) ? target : nullptr;
}

// Also checks the sequences around a nested tween; kills what has lost its target.
bool TweenManager::ChainAlive(std::size_t index) {
    // Walks outwards from the tween to its outermost sequence. If a sequence has lost its owner,
    // killing it also kills its children, the asked tween among them, so one false covers both
    // cases. No OnKill runs.
    std::size_t i = index;
    for (;;) {
        const TweenRecord& r = records_[i];
        if (!TargetsAlive(r)) {
            KillAt(i, false);
            return false;
        }
        if (!r.nested()) return true;
        i = slots_[r.parent].dense;
    }
}

double TweenManager::ClockFor(const TweenRecord& r) const {
    return r.unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void TweenManager::Compact() {
    if (deadCount_ == 0) return;
    // Slides live records down over dead ones in their old order, w being the next place to fill.
    // With A, dead B and C, C moves to index 1 and its slot is pointed there. Must not run while a
    // loop or callback still holds an index.
    std::size_t w = 0;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        if (!records_[k].live) {
            // Slots are given back only here, so a slot is not reused while its dead record is
            // still in the array.
            slots_[records_[k].slot].used = false;
            freeSlots_.push_back(records_[k].slot);
            continue;
        }
        if (w != k) records_[w] = std::move(records_[k]);
        slots_[records_[w].slot].dense = static_cast<std::uint32_t>(w);
        ++w;
    }
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(w), records_.end());
    deadCount_ = 0;
}

// ---------------------------------------------------------------------------------------------------
// Frame

void TweenManager::OnUpdate(float /*dt*/) {
    // Both clocks are read once, so tweens in the same pass see the same moment whatever their
    // callbacks take.
    const double scaledNow = Time::timeAsDouble();
    const double unscaledNow = Time::unscaledTimeAsDouble();
    updating_ = true;
    // Tweens made by callbacks during this pass wait for the next one.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenRecord& r = records_[i];
        // Nested tweens are moved by their sequence; advancing them here as well would play them
        // twice.
        if (!r.live || r.nested() || r.paused || r.completed) continue;
        Object* target = LiveTarget(r);
        if (!target) {
            KillAt(i, false);
            continue;
        }
        const double now = r.unscaled ? unscaledNow : scaledNow;
        const double dt = now - r.lastClock;
        r.lastClock = now;
        // With no time passed, a tween that has not started still goes on to Advance, so one
        // without a delay can start on the first update.
        if (dt <= 0 && r.started) continue;
        if (r.started && r.driver && r.duration > kEps) {
            // Most updates stay inside the loop in progress: no start, no loop end, no completion.
            const double elapsed = r.time + dt - r.delay;
            // With duration 2 and one loop done, elapsed times from 2 up to just under 4 stay on
            // this short path. The duration test above keeps the division from meeting zero, and
            // sequences have no driver, so they take the full path.
            const double loopStart = r.duration * r.completedLoops;
            if (elapsed >= loopStart && elapsed + kEps < loopStart + r.duration) {
                r.time += dt;
                if (ApplyValueTo(i, *target, r.completedLoops, (elapsed - loopStart) / r.duration) &&
                    records_[i].callbacks)
                    Fire(i, TweenEvent::Update);
                continue;
            }
        }
        // A clock that ran backwards counts as no time passed.
        Advance(i, r.time + std::max(dt, 0.0), true);
    }
    updating_ = false;
    Compact();
}

// ---------------------------------------------------------------------------------------------------
// Timeline

float TweenManager::EaseAt(const TweenRecord& r, double t) const {
    // Only the input is held to 0..1; the result may go beyond it for overshooting eases.
    const float u = static_cast<float>(std::clamp(t, 0.0, 1.0));
    if (r.curve) {
        const auto& keys = r.curve->keys();
        // Progress is stretched over the curve's own time range: with the last key at 2, progress
        // 0.5 reads the curve at 1. A curve without keys uses a range of 1.
        const float span = keys.empty() ? 1.f : keys.back().time;
        return r.curve->Evaluate(u * span);
    }
    return Evaluate(r.ease, u, r.overshoot, r.period);
}

bool TweenManager::Startup(std::size_t index) {
    TweenRecord& r = records_[index];
    // Set before any outside code runs, so a callback that moves this tween again cannot start it
    // twice.
    r.started = true;
    if (r.driver) {
        Object* target = ObjectRegistry::Resolve(r.target);
        if (!target) {
            KillAt(index, false);
            return false;
        }
        try {
            r.driver->Capture(*target);
        } catch (const std::exception& e) {
            Fail(index, "start", e.what());
            return false;
        } catch (...) {
            Fail(index, "start", "unknown exception");
            return false;
        }
    }
    // Start is called even for a silent move, and after Capture, so a change that the callback
    // makes to the target does not alter the captured start value.
    return Fire(index, TweenEvent::Start);
}

bool TweenManager::ApplyValue(std::size_t index, int cycle, double u) {
    // Sequences and driverless tweens have nothing to write, which counts as success.
    if (!records_[index].driver) return true;
    Object* target = ObjectRegistry::Resolve(records_[index].target);
    if (!target) {
        KillAt(index, false);
        return false;
    }
    return ApplyValueTo(index, *target, cycle, u);
}

bool TweenManager::ApplyValueTo(std::size_t index, Object& target, int cycle, double u) {
    TweenRecord& r = records_[index];
    // Yoyo plays odd cycles in reverse. Progress is flipped before easing, so the way back
    // retraces the same curve: 0.25 into cycle 1 shows the value eased at 0.75.
    const bool backwards = r.loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float e = EaseAt(r, backwards ? 1.0 - u : u);
    const int increments = r.loopType == LoopType::Incremental ? cycle : 0;
    try {
        // Driver code may throw. The tween is then killed and false tells the caller to stop
        // touching it.
        r.driver->Apply(target, e, increments);
    } catch (const std::exception& ex) {
        Fail(index, "update", ex.what());
        return false;
    } catch (...) {
        Fail(index, "update", "unknown exception");
        return false;
    }
    return true;
}

// Moves a tween to newTime on its own timeline (delay included), writing its value and, with fire,
// calling its callbacks. Works in both directions; sequences drive their children through here.
void TweenManager::Advance(std::size_t index, double newTime, bool fire) {
    TweenRecord* r = &records_[index];
    const bool endless = r->loops < 0;
    newTime = std::clamp(newTime, 0.0, r->end());
    const double previousTime = r->time;
    // Stored before the early return below, so waiting time adds up during the delay.
    r->time = newTime;
    bool justStarted = false;
    // Inside the delay nothing changes, unless a started tween was sent back into it: it shows its start.
    if (newTime + kEps < r->delay && (!r->started || previousTime + kEps < r->delay)) return;
    if (!r->started) {
        if (!Startup(index)) return;
        // OnStart may have added tweens, so the record is looked up again.
        r = &records_[index];
        justStarted = true;
    }

    const double length = r->duration;
    const double elapsed = std::max(0.0, newTime - r->delay);
    int loopsDone;
    int cycle;
    double u;
    bool done = false;
    // A zero-length tween cannot be divided into progress. A finite one finishes all its loops at
    // once and shows its end value.
    if (length <= kEps) {
        if (endless) {
            // One loop per update that moves it, so an endless zero-length tween never spins.
            loopsDone = r->completedLoops + ((justStarted || newTime > previousTime) ? 1 : 0);
            cycle = std::max(loopsDone - 1, 0);
        } else {
            loopsDone = r->loops;
            cycle = r->loops - 1;
            done = true;
        }
        u = 1;
    } else {
        // The small margin counts a loop as finished when summed frame times fall just short: with
        // length 0.5 and elapsed 0.99999995 this gives 2, not 1.
        const double whole = std::floor((elapsed + kEps) / length);
        // The last loop end stays in the last cycle at progress 1 instead of opening a new one.
        // With length 2 and 3 loops, elapsed 5 is cycle 2 at 0.5, and elapsed 6 is cycle 2 at 1,
        // done.
        if (!endless && whole >= r->loops) {
            loopsDone = r->loops;
            cycle = r->loops - 1;
            u = 1;
            done = true;
        } else {
            loopsDone = static_cast<int>(whole);
            cycle = loopsDone;
            // The margin can make the remainder slightly negative just before a loop end, hence
            // the clamp.
            u = std::clamp((elapsed - whole * length) / length, 0.0, 1.0);
        }
    }

    const int previousLoops = r->completedLoops;
    // One long frame can finish several loops, and StepComplete is called for each. Moving
    // backwards gives 0 steps.
    int steps = std::max(loopsDone - previousLoops, 0);
    if (r->sequence) {
        if (!AdvanceSequence(index, previousLoops, loopsDone, cycle, u, done, fire)) return;
        steps = (done && steps > 0) ? 1 : 0;  // the earlier loops' steps were called on the way
    } else if (!ApplyValue(index, cycle, u)) {
        return;
    }
    r = &records_[index];
    r->completedLoops = loopsDone;
    // Moving back from the end makes the tween unfinished again, so a child driven backwards can
    // complete a second time.
    if (!done) r->completed = false;
    if (fire) {
        if (!Fire(index, TweenEvent::Update)) return;
        for (int k = 0; k < steps; ++k)
            if (!Fire(index, TweenEvent::StepComplete)) return;
    }
    r = &records_[index];
    // A tween that already completed does not call OnComplete again.
    if (!done || r->completed) return;
    // Set before the callback, so calling Complete from inside OnComplete does nothing.
    r->completed = true;
    if (fire && !Fire(index, TweenEvent::Complete)) return;
    r = &records_[index];
    // A finished child is kept, since its sequence may still loop or play it backwards. For other
    // tweens OnKill comes last, after OnComplete.
    if (r->live && !r->nested() && r->autoKill) KillAt(index, fire);
}

// Crosses the loop ends between fromLoops and toLoops (children driven to each end, rewound for a
// restart), then drives the children to the position of (cycle, u).
bool TweenManager::AdvanceSequence(std::size_t index, int fromLoops, int toLoops, int cycle, double u,
                                   bool done, bool fire) {
    // Loop ends are visited one by one so children reach their end in every loop. With duration 1
    // and a jump from 0.5 to 2.5, the children go to 1, rewind, go to 1, rewind, and then stop at
    // 0.5. Going backwards skips this loop.
    for (int loop = fromLoops; loop < toLoops; ++loop) {
        TweenRecord& r = records_[index];
        const bool yoyo = r.loopType == LoopType::Yoyo;
        const bool last = r.loops >= 0 && loop + 1 >= r.loops;
        if (!DriveSequence(index, (yoyo && loop % 2 == 1) ? 0.0 : r.duration, fire)) return false;
        // Updated before StepComplete, so a callback that asks for the loop count sees the loop
        // just finished.
        records_[index].completedLoops = loop + 1;
        // After the last loop the children stay at their end, and Advance calls the final
        // StepComplete.
        if (last) break;
        if (fire && !Fire(index, TweenEvent::StepComplete)) return false;
        // A yoyo loop starts where the previous one ended, so rewinding would make the children
        // jump.
        if (!yoyo) RewindSequence(index);
        if (!records_[index].live) return false;
    }
    if (done) return records_[index].live;
    const TweenRecord& r = records_[index];
    const bool backwards = r.loopType == LoopType::Yoyo && cycle % 2 == 1;
    // An overshooting ease can point outside the sequence; the position is held within its length.
    const double position = std::clamp(EaseAt(r, backwards ? 1.0 - u : u) * r.duration, 0.0, r.duration);
    return DriveSequence(index, position, fire);
}

// Drives the children and callbacks of a sequence from its last position to `position`, in time
// order going forwards and in reverse going backwards. False if the sequence died on the way.
bool TweenManager::DriveSequence(std::size_t index, double position, bool fire) {
    // The data stays in place on the heap even if callbacks add records. Its items do not change
    // either, since BuildableSequence refuses a sequence that has started.
    SequenceData* data = records_[index].sequence.get();
    const double from = data->position;
    if (position == from) return true;
    // Stored before anything is driven, so the next move begins here and does not repeat
    // callbacks.
    data->position = position;
    const std::size_t n = data->items.size();
    if (position > from) {
        for (std::size_t k = 0; k < n; ++k) {
            const SequenceItem& item = data->items[k];
            // Items are sorted by start time, so nothing after this one has been reached.
            if (item.at > position + kEps) break;
            if (item.isCallback()) {
                // Going forwards, a callback at the old position has already run and is left out:
                // from 1 to 3, those at 2 and 3 run and one at 1 does not.
                if (fire && item.at > from + kEps) RunGuarded(index, item.callback, "sequence callback");
            } else {
                // A child starting at 1 with length 2 is sent to 1.5 at position 2.5, and to its
                // end, 2, at position 5.
                DriveChild(item, std::min(position - item.at, item.length), fire);
            }
            if (!records_[index].live) return false;
        }
    } else {
        for (std::size_t k = n; k-- > 0;) {
            const SequenceItem& item = data->items[k];
            // Going through the items from the end, later ones not yet reached come first, so they
            // are skipped rather than ending the loop.
            if (item.at > from + kEps) continue;
            if (item.isCallback()) {
                // Going backwards the range is reversed: from 3 to 1, callbacks at 2 and 1 run,
                // and one at 3 does not.
                if (fire && item.at < from - kEps && item.at >= position - kEps)
                    RunGuarded(index, item.callback, "sequence callback");
            } else {
                DriveChild(item, std::clamp(position - item.at, 0.0, item.length), fire);
            }
            if (!records_[index].live) return false;
        }
    }
    return true;
}

void TweenManager::DriveChild(const SequenceItem& item, double time, bool fire) {
    // A child killed on its own no longer matches its stored generation; it is passed over and the
    // sequence goes on.
    const std::size_t c = IndexOfSlot(item.slot, item.generation);
    if (c == npos) return;
    TweenRecord& child = records_[c];
    if (!TargetsAlive(child)) {
        KillAt(c, false);
        return;
    }
    // Nothing to do when it already stands there (a zero-length child still has to complete).
    if (child.started && child.time == time && (child.completed || time < child.end())) return;
    Advance(c, time, fire);
}

// Puts every child back at its start, latest first so the earliest start value is written last.
void TweenManager::RewindSequence(std::size_t index) {
    SequenceData* data = records_[index].sequence.get();
    for (std::size_t k = data->items.size(); k-- > 0;) {
        const SequenceItem& item = data->items[k];
        if (item.isCallback()) continue;
        const std::size_t c = IndexOfSlot(item.slot, item.generation);
        // A child that never started has written nothing and holds no start value to return to.
        if (c == npos || !records_[c].started) continue;
        if (records_[c].sequence) {
            RewindSequence(c);
        } else if (!ApplyValue(c, 0, 0.0)) {
            continue;
        }
        TweenRecord& child = records_[c];
        // started is left set, so the next loop reuses the captured start value and does not call
        // OnStart again.
        child.time = 0;
        child.completedLoops = 0;
        child.completed = false;
    }
    // A position before 0 makes the next move count items at time 0 as newly reached; with 0, a
    // callback placed there would be missed in later loops.
    data->position = -1;
}

// ---------------------------------------------------------------------------------------------------
// Callbacks

bool TweenManager::Fire(std::size_t index, TweenEvent event) {
    TweenCallbacks* cb = records_[index].callbacks.get();
    if (!cb) return records_[index].live;
    auto& list = cb->lists[static_cast<std::size_t>(event)];
    // Callbacks added from inside a callback go to pending, so this list does not change while it
    // is walked. running is a count because one event can set off another on the same tween.
    const std::size_t n = list.size();
    ++cb->running;
    for (std::size_t k = 0; k < n; ++k) {
        const TweenRecord& r = records_[index];
        // Kill is the one event called on a record that is already dead. For the others, a
        // callback that kills the tween stops the rest of the list.
        if (event != TweenEvent::Kill && !r.live) break;
        if (!TargetsAlive(r)) {
            if (r.live) KillAt(index, false);
            break;
        }
        RunGuarded(index, list[k], "callback");
    }
    // The outermost call moves the waiting callbacks into their lists, where they are heard from
    // the next event on.
    if (--cb->running == 0 && !cb->pending.empty()) {
        auto pending = std::move(cb->pending);
        cb->pending.clear();
        for (auto& [e, fn] : pending) cb->lists[static_cast<std::size_t>(e)].push_back(std::move(fn));
    }
    return records_[index].live;
}

void TweenManager::RunGuarded(std::size_t index, const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Fail(index, what, e.what());
    } catch (...) {
        Fail(index, what, "unknown exception");
    }
}

// A tween whose code threw is in an unknown state: it is logged and dropped.
void TweenManager::Fail(std::size_t index, const char* what, const char* error) {
    Log::Error("Tween ", what, " failed: ", error, "; the tween is killed");
    KillAt(index, false);
}

void TweenManager::AddCallback(std::size_t index, TweenEvent event, std::function<void()> fn) {
    if (!fn) return;
    TweenRecord& r = records_[index];
    if (!r.callbacks) r.callbacks = std::make_unique<TweenCallbacks>();
    if (r.callbacks->running > 0)
        r.callbacks->pending.emplace_back(event, std::move(fn));
    else
        r.callbacks->lists[static_cast<std::size_t>(event)].push_back(std::move(fn));
}

// ---------------------------------------------------------------------------------------------------
// Control

void TweenManager::KillAt(std::size_t index, bool withCallbacks) {
    TweenRecord& r = records_[index];
    if (!r.live) return;
    // Marked dead first, so a callback or a child that leads back here finds nothing left to do.
    r.live = false;
    ++deadCount_;
    Slot& slot = slots_[r.slot];
    // Raising the generation makes existing handles stale at once, even inside OnKill. After
    // wrapping it skips 0, which names no tween.
    if (++slot.generation == 0) slot.generation = 1;
    if (r.sequence) {
        SequenceData* data = r.sequence.get();
        // Children die before the sequence's own OnKill is called. Ones already killed on their
        // own no longer match and are not called twice.
        for (const SequenceItem& item : data->items) {
            if (item.isCallback()) continue;
            const std::size_t c = IndexOfSlot(item.slot, item.generation);
            if (c != npos) KillAt(c, withCallbacks);
        }
    }
    if (withCallbacks) Fire(index, TweenEvent::Kill);
}

void TweenManager::CompleteAt(std::size_t index) {
    TweenRecord& r = records_[index];
    if (r.completed) return;
    // An endless tween ends the loop it is in.
    if (r.loops < 0) r.loops = r.completedLoops + 1;
    Advance(index, r.end(), true);
}

void TweenManager::RestartAt(std::size_t index, bool includeDelay) {
    TweenRecord& r = records_[index];
    // A tween that has not started has written no value, so only its clock and flags need
    // resetting.
    if (r.started) {
        if (r.sequence)
            RewindSequence(index);
        else if (!ApplyValue(index, 0, 0.0))
            return;
    }
    TweenRecord& now = records_[index];
    // Without the delay, time begins right at the end of the delay. started stays set, so the
    // start value is not read again.
    now.time = includeDelay ? 0.0 : now.delay;
    now.completedLoops = 0;
    now.completed = false;
    now.paused = false;
    now.lastClock = ClockFor(now);
}

void TweenManager::GotoAt(std::size_t index, double elapsed, bool andPlay) {
    // Callers count from the end of the delay while Advance counts from before it. Negative
    // positions go to the start.
    Advance(index, records_[index].delay + std::max(elapsed, 0.0), false);
    TweenRecord& now = records_[index];
    // Reaching the end can auto-kill the tween, silently, leaving nothing to pause or resume.
    if (!now.live) return;
    now.lastClock = ClockFor(now);
    now.paused = !andPlay;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectId id = target->id();
    int killed = 0;
    // The count is fixed first, so tweens that callbacks create during the loop are not killed.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!records_[i].live || !(records_[i].target == id)) continue;
        if (complete) CompleteAt(i);
        // Completing kills an auto-kill tween by itself; this catches those with auto-kill off and
        // nested ones. Either way it counts once, and a child that died earlier with its sequence
        // is not counted.
        if (records_[i].live) KillAt(i, true);
        ++killed;
    }
    return killed;
}

int TweenManager::KillById(std::int64_t id, bool complete) {
    int killed = 0;
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!records_[i].live || !records_[i].hasId || records_[i].id != id) continue;
        if (complete) CompleteAt(i);
        if (records_[i].live) KillAt(i, true);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Nested tweens are left out of the loop and the count; they die with their sequence.
        if (!records_[i].live || records_[i].nested()) continue;
        if (complete) CompleteAt(i);
        if (records_[i].live) KillAt(i, true);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    const ObjectId id = target->id();
    // Paused tweens count, completed ones that are kept do not. ChainAlive is asked last because
    // it may kill the tween it checks.
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].live && records_[i].target == id && !records_[i].completed && ChainAlive(i))
            return true;
    return false;
}

// Counts nested, paused and kept completed tweens too. It is const, so tweens without a target are
// passed over rather than killed.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const TweenRecord& r : records_)
        if (r.live && TargetsAlive(r)) ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------------
// Sequence building

TweenRecord* TweenManager::BuildableSequence(TweenId sequence, const char* what) {
    TweenRecord* seq = Resolve(sequence);
    if (!seq) return nullptr;
    if (!seq->sequence) {
        Log::Error("Tween sequence ", what, ": the handle names a single tween, not a sequence");
        return nullptr;
    }
    // Time above 0 also catches a sequence still waiting out its delay. Changing items or length
    // under a running sequence would break the positions already passed.
    if (seq->started || seq->time > 0) {
        Log::Error("Tween sequence ", what, ": the sequence has already started; nothing was added");
        return nullptr;
    }
    // The outer sequence has recorded this one's length, so it may no longer grow.
    if (seq->nested()) {
        Log::Error("Tween sequence ", what, ": the sequence is inside another sequence; nothing was added");
        return nullptr;
    }
    return seq;
}

void TweenManager::SequenceInsert(TweenId sequence, double at, TweenId child, bool join) {
    const char* what = join ? "join" : "insert";
    TweenRecord* seq = BuildableSequence(sequence, what);
    if (!seq) return;
    TweenRecord* c = Resolve(child);
    if (!c) {
        Log::Error("Tween sequence ", what, ": the tween is not active; nothing was added");
        return;
    }
    if (c->nested() || c->started || c->time > 0) {
        Log::Error("Tween sequence ", what,
                   ": the tween has already started or is in a sequence; nothing was added");
        return;
    }
    // Longer circles cannot form either: a sequence that already sits inside the child is nested
    // and was refused above.
    if (c == seq) {
        Log::Error("Tween sequence ", what, ": a sequence cannot contain itself");
        return;
    }
    if (c->loops < 0) {
        Log::Error("Tween sequence ", what, ": an endless tween cannot be in a sequence; it plays once");
        c->loops = 1;
    }
    if (join) at = seq->sequence->lastStart;
    at = std::max(at, 0.0);
    SequenceItem item;
    item.at = at;
    // The child's whole timeline, delay and loops included: delay 0.5 and 2 loops of 1 second take
    // 2.5.
    item.length = c->end();
    item.slot = c->slot;
    item.generation = slots_[c->slot].generation;
    c->parent = seq->slot;
    auto& items = seq->sequence->items;
    // Keeps items sorted, which DriveSequence relies on. An item goes after others with the same
    // time, so equal times play in the order they were added.
    const auto pos = std::upper_bound(items.begin(), items.end(), at,
                                      [](double t, const SequenceItem& it) { return t < it.at; });
    items.insert(pos, std::move(item));
    seq->sequence->lastStart = at;
    // The sequence only ever grows: a child of length 2.5 placed at 1 stretches a 3 second
    // sequence to 3.5, while a short one inside it changes nothing.
    seq->duration = std::max(seq->duration, at + c->end());
}

void TweenManager::SequenceInterval(TweenId sequence, double seconds, bool prepend) {
    TweenRecord* seq = BuildableSequence(sequence, prepend ? "prepend interval" : "append interval");
    // Zero, negative and NaN intervals are ignored.
    if (!seq || !(seconds > 0)) return;
    if (prepend) {
        // Moving all items by the same amount keeps them sorted. lastStart moves too, so a later
        // join still lines up with the same tween.
        for (SequenceItem& item : seq->sequence->items) item.at += seconds;
        seq->sequence->lastStart += seconds;
    }
    seq->duration += seconds;
}

void TweenManager::SequenceCallback(TweenId sequence, double at, bool append, std::function<void()> fn) {
    TweenRecord* seq = BuildableSequence(sequence, "callback");
    if (!seq || !fn) return;
    // The end is read before this item is added, so an appended callback runs once everything
    // added so far has finished.
    if (append) at = seq->duration;
    at = std::max(at, 0.0);
    SequenceItem item;
    item.at = at;
    item.callback = std::move(fn);
    auto& items = seq->sequence->items;
    const auto pos = std::upper_bound(items.begin(), items.end(), at,
                                      [](double t, const SequenceItem& it) { return t < it.at; });
    items.insert(pos, std::move(item));
    // A callback placed past the end lengthens the sequence; otherwise its position would never be
    // reached.
    seq->duration = std::max(seq->duration, at);
}

}  // namespace engine
