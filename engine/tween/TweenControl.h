#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Easing.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
struct TweenRecord;

// A weak, generation-checked name of a tween, copied by value. Once the tween is killed (or has
// completed and auto-killed, or its target is gone) every call on it does nothing and every query
// reads as for no tween.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }

    // The tween exists: not killed, target alive. A completed tween stays active only with auto-kill off.
    bool IsActive() const;
    // Active, not paused and not complete (waiting out its delay counts as playing).
    bool IsPlaying() const;
    // Ran to its end; only a tween with auto-kill off can be seen complete.
    bool IsComplete() const;
    // Seconds played after the delay; with includeLoops false, within the current loop only.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinite for endless loops). The delay is not included.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Jumps to the end and completes (an endless tween ends its current loop), with the callbacks.
    void Complete() const;
    // Stops the tween for good, calling OnKill; with complete, it jumps to the end and completes first.
    void Kill(bool complete = false) const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenBase&) const = default;

protected:
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetEase(const AnimationCurve& curve) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetUpdate(bool ignoreTimeScale) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetId(std::int64_t id) const;
    void DoSetLink(const Object* object) const;
    void DoAddCallback(int event, std::function<void()> fn) const;
    void DoPause() const;
    void DoPlay() const;
    void DoRestart(bool includeDelay) const;
    void DoGoto(float seconds, bool andPlay) const;
    void DoSetRelative(bool relative) const;
    void DoFrom() const;
    void DoChangeValues(const std::type_info& type, const void* start, const void* end) const;

private:
    // The live record, or null.
    TweenRecord* Live() const;

    TweenId id_;
};

// The chainable settings and controls shared by single tweens and sequences; each returns the handle.
template <class Self>
class TweenControl : public TweenBase {
public:
    using TweenBase::TweenBase;

    // Default OutQuad. Back eases read the first parameter as the overshoot, elastic ones as the amplitude.
    Self SetEase(Ease ease, float overshootOrAmplitude = kEaseOvershoot, float period = 0.f) const {
        DoSetEase(ease, overshootOrAmplitude, period);
        return self();
    }
    // The curve is read over [0, its last key's time].
    Self SetEase(const AnimationCurve& curve) const {
        DoSetEase(curve);
        return self();
    }
    // Seconds before the first loop starts; set it before the tween starts.
    Self SetDelay(float seconds) const {
        DoSetDelay(seconds);
        return self();
    }
    // loops -1 repeats for ever; "2 loops yoyo" goes there and back once.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        DoSetLoops(loops, type);
        return self();
    }
    // true: runs on real time, ignoring the time scale.
    Self SetUpdate(bool ignoreTimeScale) const {
        DoSetUpdate(ignoreTimeScale);
        return self();
    }
    // With auto-kill off a completed tween stays, complete, until killed (it can be restarted).
    Self SetAutoKill(bool autoKill) const {
        DoSetAutoKill(autoKill);
        return self();
    }
    Self SetId(std::int64_t id) const {
        DoSetId(id);
        return self();
    }
    // The tween also dies with this object.
    Self SetLink(const Object* object) const {
        DoSetLink(object);
        return self();
    }

    // Callbacks add up: several of one kind run in the order they were added. None runs once the
    // tween's target (or link) is gone. Adding one to a killed or auto-killed tween does nothing.
    Self OnStart(std::function<void()> fn) const { return On(0, std::move(fn)); }
    Self OnUpdate(std::function<void()> fn) const { return On(1, std::move(fn)); }
    Self OnStepComplete(std::function<void()> fn) const { return On(2, std::move(fn)); }
    Self OnComplete(std::function<void()> fn) const { return On(3, std::move(fn)); }
    Self OnKill(std::function<void()> fn) const { return On(4, std::move(fn)); }

    Self Pause() const {
        DoPause();
        return self();
    }
    Self Play() const {
        DoPlay();
        return self();
    }
    // Back to the start value (and the delay, unless told not to), playing.
    Self Restart(bool includeDelay = true) const {
        DoRestart(includeDelay);
        return self();
    }
    // Puts the tween at `seconds` after its delay (loops included) without calling any callback
    // (but OnStart, if this starts it); it stays paused there unless andPlay.
    Self Goto(float seconds, bool andPlay = false) const {
        DoGoto(seconds, andPlay);
        return self();
    }

private:
    Self On(int event, std::function<void()> fn) const {
        DoAddCallback(event, std::move(fn));
        return self();
    }
    Self self() const { return Self(id()); }
};

}  // namespace engine
