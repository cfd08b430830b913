#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Collider;
class Scene;
struct Collision;

// A scripted component: the frame loop calls Start, FixedUpdate, Update and LateUpdate on it,
// and the physics, renderer and app send it their messages.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), phases_(other.phases_), hearsVisibility_(other.hearsVisibility_) {}
    ~Behaviour() override = default;

    // The frame-loop passes a behaviour type takes part in: those whose call it overrides.
    static constexpr std::uint8_t kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4;
    template <class T>
    static constexpr std::uint8_t PhasesOf();
    // Whether a behaviour type overrides either visibility message, so that its renderers need the test.
    template <class T>
    static constexpr bool HearsVisibilityOf();

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines stop when this object is deactivated or destroyed (not when only this component is disabled).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    // Stops this behaviour's routines; its tasks go on.
    void StopAllCoroutines();
    // A task owned by this behaviour: it survives deactivation and ends with the behaviour's destruction.
    RoutineHandle StartTask(Task task);

    // Runs once after seconds of game time; cancelled when this component is destroyed, not when it is
    // disabled or deactivated.
    Scheduler::CallId Invoke(std::function<void()> fn, double seconds);
    Scheduler::CallId InvokeRepeating(std::function<void()> fn, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(Scheduler::CallId id);
    bool IsInvoking() const;

    bool started() const { return started_; }
    // The passes that call this behaviour now: none before Start, while disabled or once destroyed.
    std::uint8_t activePhases() const { return started_ && isActiveAndEnabled() && !pendingDestroyed() ? phases_ : 0; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    friend class GameObject;
    std::uint8_t phases_ = kFixedPhase | kUpdatePhase | kLatePhase;
    bool hearsVisibility_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    Scene* updateScene_ = nullptr;
    int updateSlot_ = -1;
};

namespace detail {
// True when T inherits the call from Behaviour itself. An override that cannot be named from here
// (private or protected) counts as an override.
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };
template <class T>
concept InheritsOnBecameVisible =
    requires { requires std::is_same_v<decltype(&T::OnBecameVisible), void (Behaviour::*)()>; };
template <class T>
concept InheritsOnBecameInvisible =
    requires { requires std::is_same_v<decltype(&T::OnBecameInvisible), void (Behaviour::*)()>; };
}  // namespace detail

template <class T>
constexpr std::uint8_t Behaviour::PhasesOf() {
    return (detail::InheritsFixedUpdate<T> ? 0 : kFixedPhase) | (detail::InheritsUpdate<T> ? 0 : kUpdatePhase) |
           (detail::InheritsLateUpdate<T> ? 0 : kLatePhase);
}

template <class T>
constexpr bool Behaviour::HearsVisibilityOf() {
    return !detail::InheritsOnBecameVisible<T> || !detail::InheritsOnBecameInvisible<T>;
}

}  // namespace engine
