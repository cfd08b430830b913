/*
 * Turns calls on a tween handle into reads and edits of the tween's record in the current
 * TweenManager. The id is looked up again on each call, and the lookup kills a tween whose target,
 * link or enclosing sequence is gone, so even a query can end a tween. Settings are written
 * straight into the record. Completing, restarting and seeking go through the manager's
 * index-based functions, which may run callbacks. Calls that would move a nested tween on its own
 * are mostly refused, because its sequence owns its time.
 */
#include "engine/tween/TweenControl.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
TweenManager* Manager() {
    return TweenManager::Current();
}
}  // namespace

// The pointer is for use at once: Compact moves records, and a callback may kill this one.
TweenRecord* TweenBase::Live() const {
    TweenManager* m = Manager();
    return m ? m->Resolve(id_) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Queries

bool TweenBase::IsActive() const {
    return Live() != nullptr;
}

bool TweenBase::IsPlaying() const {
    TweenManager* m = Manager();
    const TweenRecord* r = m ? m->Resolve(id_) : nullptr;
    if (!r) return false;
    if (r->completed) return false;
    // A nested tween plays when the sequences around it do.
    while (r->nested()) {
        // parent is a slot number, not an index into records_, so it goes through the slot table.
        // Resolve has already walked this chain and found it alive.
        r = &m->records_[m->slots_[r->parent].dense];
        if (r->completed) return false;
    }
    return !r->paused;
}

bool TweenBase::IsComplete() const {
    const TweenRecord* r = Live();
    return r && r->completed;
}

float TweenBase::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Live();
    if (!r) return 0.f;
    // time includes the delay. With delay 1, duration 2 and time 3.5 the total is 2.5, and after
    // one finished loop the current loop has played 0.5.
    const double elapsed = std::max(0.0, r->time - r->delay);
    if (includeLoops) return static_cast<float>(elapsed);
    // At completion completedLoops covers the whole run, so the subtraction below would give 0
    // instead of a full loop.
    if (r->completed) return static_cast<float>(r->duration);
    return static_cast<float>(std::max(0.0, elapsed - r->duration * r->completedLoops));
}

float TweenBase::Duration(bool includeLoops) const {
    const TweenRecord* r = Live();
    if (!r) return 0.f;
    if (!includeLoops) return static_cast<float>(r->duration);
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(r->duration * r->loops);
}

int TweenBase::CompletedLoops() const {
    const TweenRecord* r = Live();
    return r ? r->completedLoops : 0;
}

// ---------------------------------------------------------------------------------------------------
// Controls

void TweenBase::Complete() const {
    TweenManager* m = Manager();
    if (!m) return;
    const std::size_t i = m->IndexOf(id_);
    if (i == TweenManager::npos) return;
    if (m->records_[i].nested()) {
        Log::Warning("Tween complete: a tween inside a sequence is completed by its sequence");
        return;
    }
    m->CompleteAt(i);
}

void TweenBase::Kill(bool complete) const {
    TweenManager* m = Manager();
    if (!m) return;
    const std::size_t i = m->IndexOf(id_);
    if (i == TweenManager::npos) return;
    if (complete) {
        // A nested tween jumps to its own end; its sequence goes on without it.
        if (m->records_[i].nested())
            m->Advance(i, m->records_[i].end(), true);
        else
            m->CompleteAt(i);
    }
    // Completing may already have auto-killed the tween. A nested one is not auto-killed by
    // Advance, so it is ended here. The index still holds, since records are removed only by
    // Compact at the end of an update.
    if (m->records_[i].live) m->KillAt(i, true);
}

void TweenBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    TweenRecord* r = Live();
    if (!r) return;
    r->ease = ease;
    r->overshoot = overshootOrAmplitude;
    r->period = period;
    // EaseAt prefers a curve over the named ease, so a leftover curve would hide the new setting.
    r->curve.reset();
}

void TweenBase::DoSetEase(const AnimationCurve& curve) const {
    TweenRecord* r = Live();
    if (!r) return;
    r->curve = std::make_unique<AnimationCurve>(curve);
}

void TweenBase::DoSetDelay(float seconds) const {
    TweenRecord* r = Live();
    if (!r) return;
    // A sequence stores the child's full length, delay included, when it is inserted; a later
    // change would no longer fit that slot.
    if (r->started || r->nested()) {
        Log::Warning("Tween delay: set it before the tween starts and before it goes in a sequence; ignored");
        return;
    }
    // Written as a negated comparison so that NaN is rejected along with negative values.
    if (!(seconds >= 0.f) || !std::isfinite(seconds)) {
        Log::Error("Tween delay: bad delay ", seconds, "; ignored");
        return;
    }
    r->delay = seconds;
}

void TweenBase::DoSetLoops(int loops, LoopType type) const {
    TweenRecord* r = Live();
    if (!r) return;
    if (r->nested()) {
        Log::Warning("Tween loops: set them before the tween goes in a sequence; ignored");
        return;
    }
    // Negative counts all become -1, the endless mark, and 0 becomes one loop: -5 gives -1, 0
    // gives 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->loopType = type;
}

void TweenBase::DoSetUpdate(bool ignoreTimeScale) const {
    TweenRecord* r = Live();
    if (!r) return;
    if (r->unscaled == ignoreTimeScale) return;
    r->unscaled = ignoreTimeScale;
    // The two clocks can be far apart. With scaled time at 10 and real time at 60, keeping the old
    // reading would make the next update jump 50 seconds.
    r->lastClock = Manager()->ClockFor(*r);
}

void TweenBase::DoSetAutoKill(bool autoKill) const {
    TweenRecord* r = Live();
    if (!r) return;
    r->autoKill = autoKill;
}

void TweenBase::DoSetId(std::int64_t id) const {
    TweenRecord* r = Live();
    if (!r) return;
    r->id = id;
    r->hasId = true;
}

void TweenBase::DoSetLink(const Object* object) const {
    TweenRecord* r = Live();
    if (!r) return;
    r->link = object ? object->id() : ObjectId{};
    // A link that is already gone kills the tween now.
    Manager()->IndexOf(id_);
}

void TweenBase::DoAddCallback(int event, std::function<void()> fn) const {
    TweenManager* m = Manager();
    if (!m) return;
    const std::size_t i = m->IndexOf(id_);
    if (i == TweenManager::npos) return;
    // The numbers 0 to 4 passed by TweenControl must keep matching the order of TweenEvent.
    m->AddCallback(i, static_cast<TweenEvent>(event), std::move(fn));
}

void TweenBase::DoPause() const {
    TweenRecord* r = Live();
    if (!r) return;
    r->paused = true;
}

void TweenBase::DoPlay() const {
    TweenRecord* r = Live();
    if (!r) return;
    // Taking a new clock reading on a running tween would lose the time since its last update.
    if (!r->paused) return;
    r->paused = false;
    // Updates skip a paused tween without touching its clock, so the pause itself would otherwise
    // be played: paused at 10 and resumed at 15, it would leap 5 seconds.
    r->lastClock = Manager()->ClockFor(*r);
}

void TweenBase::DoRestart(bool includeDelay) const {
    TweenManager* m = Manager();
    if (!m) return;
    const std::size_t i = m->IndexOf(id_);
    if (i == TweenManager::npos) return;
    if (m->records_[i].nested()) {
        Log::Warning("Tween restart: a tween inside a sequence is restarted by its sequence");
        return;
    }
    m->RestartAt(i, includeDelay);
}

void TweenBase::DoGoto(float seconds, bool andPlay) const {
    TweenManager* m = Manager();
    if (!m) return;
    const std::size_t i = m->IndexOf(id_);
    if (i == TweenManager::npos) return;
    if (m->records_[i].nested()) {
        Log::Warning("Tween goto: a tween inside a sequence is moved by its sequence");
        return;
    }
    m->GotoAt(i, seconds, andPlay);
}

void TweenBase::DoSetRelative(bool relative) const {
    TweenRecord* r = Live();
    if (!r) return;
    // A started driver has already captured its start value, which the relative end is measured
    // from.
    if (r->started) {
        Log::Warning("Tween relative: set it before the tween starts; ignored");
        return;
    }
    if (!r->driver || !r->driver->SetRelative(relative))
        Log::Error("Tween relative: this kind of tween has no relative form; ignored");
}

void TweenBase::DoFrom() const {
    TweenRecord* r = Live();
    if (!r) return;
    if (r->started) {
        Log::Warning("Tween from: set it before the tween starts; ignored");
        return;
    }
    // The target is needed now because MakeFrom reads its current value and writes the new start
    // at once. Sequences have no driver and end in the error.
    Object* target = ObjectRegistry::Resolve(r->target);
    if (!r->driver || !target || !r->driver->MakeFrom(*target))
        Log::Error("Tween from: this kind of tween cannot play from its end value; ignored");
}

void TweenBase::DoChangeValues(const std::type_info& type, const void* start, const void* end) const {
    TweenRecord* r = Live();
    if (!r) return;
    if (!r->driver || !r->driver->ChangeValues(type, start, end))
        Log::Error("Tween change values: the value type does not match the tween; ignored");
}

}  // namespace engine
