#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenHandle;
class TweenSequence;

// Runs every tween once per frame, after Update and the routines (and after animators), before
// LateUpdate. Tweens live in one flat table in creation order, so of two tweens on one property the
// later one writes last. A tween dies with its target (and its link, if it has one): once either is
// destroyed it is dropped without any further callback.
class TweenManager final : public EngineSystem {
public:
    // Animators (which run before tweens) use a lower order.
    static constexpr int kOrder = 100;

    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager, made on first use.
    static TweenManager& Get();
    // Null when no engine runs or no tween was ever made.
    static TweenManager* Current() { return current_; }

    int order() const override { return kOrder; }
    void OnUpdate(float dt) override;

    // Kills every tween whose target is `target` (sequences by their owner; tweens inside sequences
    // too), delayed and unstarted ones included. Without `complete` nothing is completed; with it each
    // jumps to its end and completes first. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int KillById(std::int64_t id, bool complete = false);
    int KillAll(bool complete = false);
    // A live, unfinished tween has this target.
    bool IsTweening(const Object* target);
    // Live tweens, nested ones included.
    int ActiveCount() const;

    // Makes a tween of target that runs driver (null for none) for duration seconds.
    // `what` names the kind in error messages.
    TweenHandle Add(const Object* target, std::unique_ptr<TweenDriver> driver, float duration,
                    const char* what);
    TweenSequence AddSequence(const Object* owner);

private:
    friend class TweenBase;
    friend class TweenSequence;

    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t dense = 0;
        bool used = false;
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The live record named by id, or null. A record whose target (or link, or owner of an enclosing
    // sequence) is gone is killed on the spot and reads as null.
    TweenRecord* Resolve(TweenId id);
    std::size_t IndexOf(TweenId id);
    std::size_t IndexOfSlot(std::uint32_t slot, std::uint32_t generation) const;
    TweenId IdOf(const TweenRecord& r) const { return {r.slot, slots_[r.slot].generation}; }
    double ClockFor(const TweenRecord& r) const;

    std::size_t NewRecord(const Object* target);
    // The target, or null when it or the link is gone.
    static Object* LiveTarget(const TweenRecord& r);
    bool TargetsAlive(const TweenRecord& r) const { return LiveTarget(r) != nullptr; }
    bool ChainAlive(std::size_t index);

    void Advance(std::size_t index, double newTime, bool fire);
    bool Startup(std::size_t index);
    bool ApplyValue(std::size_t index, int cycle, double u);
    bool ApplyValueTo(std::size_t index, Object& target, int cycle, double u);
    bool AdvanceSequence(std::size_t index, int fromLoops, int toLoops, int cycle, double u, bool done,
                         bool fire);
    bool DriveSequence(std::size_t index, double position, bool fire);
    void DriveChild(const SequenceItem& item, double time, bool fire);
    void RewindSequence(std::size_t index);
    float EaseAt(const TweenRecord& r, double t) const;

    bool Fire(std::size_t index, TweenEvent event);
    void RunGuarded(std::size_t index, const std::function<void()>& fn, const char* what);
    void Fail(std::size_t index, const char* what, const char* error);

    void CompleteAt(std::size_t index);
    void KillAt(std::size_t index, bool withCallbacks);
    void RestartAt(std::size_t index, bool includeDelay);
    void GotoAt(std::size_t index, double elapsed, bool andPlay);
    void AddCallback(std::size_t index, TweenEvent event, std::function<void()> fn);

    // Sequence building; each logs and refuses what cannot be done.
    void SequenceInsert(TweenId sequence, double at, TweenId child, bool join);
    void SequenceInterval(TweenId sequence, double seconds, bool prepend);
    void SequenceCallback(TweenId sequence, double at, bool append, std::function<void()> fn);
    TweenRecord* BuildableSequence(TweenId sequence, const char* what);

    void Compact();

    static inline TweenManager* current_ = nullptr;
    std::vector<TweenRecord> records_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t deadCount_ = 0;
    bool updating_ = false;
};

}  // namespace engine
