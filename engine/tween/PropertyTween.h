/*
 * Interpolates one value between a start and an end, reading and writing it through Access.
 * Capture reads the start unless it was fixed, resolves a relative end and prepares the derived
 * data that Apply uses each frame. MakeFrom and ChangeValues fix the start themselves, and
 * SetRelative has to come before the Capture or MakeFrom that uses it up.
 */
#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/tween/RotationArc.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Tweens one value of type T read and written through Access (a transform property, or a getter and a
// setter). Access provides `T Get(Object&)` and `void Set(Object&, const T&)`.
template <Tweenable T, class Access>
class PropertyTween final : public TweenDriver {
public:
    PropertyTween(Access access, const T& end, bool snapping = false)
        : access_(std::move(access)), end_(end), snapping_(snapping) {}

    void Capture(Object& target) override {
        if (!startFixed_) start_ = access_.Get(target);
        if (relative_) {
            // The end becomes absolute here, and clearing the flag keeps a later Capture from
            // adding the start twice.
            end_ = V::Add(start_, end_);
            relative_ = false;
        }
        Prepare();
        captured_ = true;
    }

    void Apply(Object& target, float e, int increments) override {
        if constexpr (kArc) {
            // The stored arc covers only the original start and end, so shifted increments use the
            // general path below.
            if (increments == 0) {
                access_.Set(target, arc_.At(e));
                return;
            }
        }
        // Increments shift both ends by whole changes: from 2 to 5 with increments = 2, the change
        // is 3 and the value runs from 8 to 11.
        T value = increments == 0 ? V::Lerp(start_, end_, e)
                                  : V::Lerp(V::Add(start_, V::Times(change_, increments)),
                                            V::Add(end_, V::Times(change_, increments)), e);
        if (snapping_) value = V::Snap(value);
        access_.Set(target, value);
    }

    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }

    // Swaps direction: the given end becomes the start and the current value the end. With the
    // target at 5 and an end of 2 it runs from 2 to 5, or from 7 to 5 when relative. The target is
    // read before the start is written to it at once, and startFixed_ stops Capture from reading
    // that value back.
    bool MakeFrom(Object& target) override {
        const T current = access_.Get(target);
        start_ = relative_ ? V::Add(current, end_) : end_;
        end_ = current;
        relative_ = false;
        startFixed_ = true;
        access_.Set(target, snapping_ ? V::Snap(start_) : start_);
        return true;
    }

    bool ChangeValues(const std::type_info& type, const void* start, const void* end) override {
        // The pointers carry no type, so this check must come before the casts; the caller's
        // pointers must refer to a T.
        if (type != typeid(T)) return false;
        if (start) {
            start_ = *static_cast<const T*>(start);
            startFixed_ = true;
        }
        if (end) {
            end_ = *static_cast<const T*>(end);
            relative_ = false;
        }
        // Before capture the start may not be read yet, and Capture will prepare anyway;
        // afterwards the change and arc must be refreshed here.
        if (captured_) Prepare();
        return true;
    }

private:
    using V = TweenValue<T>;
    static constexpr bool kArc = std::is_same_v<T, Quaternion>;
    struct NoArc {};

    void Prepare() {
        change_ = V::Sub(end_, start_);
        if constexpr (kArc) arc_.Set(start_, end_);
    }

    Access access_;
    T start_{};
    T end_;
    T change_{};
    bool snapping_;
    bool relative_ = false;
    bool startFixed_ = false;
    bool captured_ = false;
    // Rotations keep their arc, so a frame costs no arc cosine.
    [[no_unique_address]] std::conditional_t<kArc, RotationArc, NoArc> arc_;
};

}  // namespace engine
