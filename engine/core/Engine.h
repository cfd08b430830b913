#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Scene;
class Behaviour;

// A module that takes part in the frame loop (physics, tweens, animation, input, rendering...).
// Hooks run in ascending order() within each point of the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }
    virtual void OnInput() {}
    // One fixed step, after the behaviours' FixedUpdate: physics steps and sends its messages here.
    virtual void OnFixedStep(float /*dt*/) {}
    // After Update and the routines resumed after it (tweens, animators).
    virtual void OnUpdate(float /*dt*/) {}
    // After LateUpdate (camera brains).
    virtual void OnLateUpdate() {}
    virtual void OnRender() {}
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}
    // A single-mode load has removed the old scenes and is about to build the new one: settings that a
    // scene builder may change go back to their defaults here, so no scene depends on the one before.
    virtual void OnSingleLoad() {}
    virtual void OnPause(bool /*paused*/) {}
};

struct EngineConfig {
    double fixedDeltaTime = 0.02;
    std::uint32_t seed = 0;
    bool seeded = false;
};

// The frame loop and the owner of scenes, the scheduler and the systems. One engine exists at a time.
// A system hook or a component call that throws is logged with its type and the frame goes on.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet() { return current_; }

    // Runs one frame that took deviceDt seconds of device time. While paused, only device time moves.
    void Frame(double deviceDt);
    bool inFrame() const { return inFrame_; }

    // App pause (a full-screen ad or another app covers the game, the window is minimised): no frame
    // runs until resumed. Behaviours on active objects hear OnApplicationPause at once.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocus(bool focused);
    bool focused() const { return focused_; }

    // Asks the app to stop after this frame; behaviours hear OnApplicationQuit when the engine closes.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Scheduler& scheduler() { return scheduler_; }

    // Hands fn to the main thread: it runs in the next frame, after input, never inside the call that
    // posts it. Safe from any thread. With an owner, it is dropped if the owner is destroyed first.
    void Post(std::function<void()> fn) { Post(nullptr, std::move(fn)); }
    void Post(const Object* owner, std::function<void()> fn);
    std::size_t pendingPosts() const;

    // Safe during a frame: a system added inside a hook first runs at the next hook; one removed
    // inside a hook is not called again.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // A per-engine service, made on first use and destroyed with the engine.
    // Services that derive from EngineSystem join the frame loop.
    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::make_shared<T>();
        T* raw = owned.get();
        services_.emplace(typeid(T), owned);
        serviceOrder_.push_back(owned);
        if constexpr (std::is_base_of_v<EngineSystem, T>) AddSystem(raw);
        return *raw;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Raised when the app is paused or resumed, after the behaviours were told.
    Event<bool> pauseChanged;

    // End-of-phase work: destroys requested during the phase are carried out.
    void FlushDestroys();
    void NotifySceneUnloaded(Scene& scene);
    void NotifySingleLoad();

private:
    struct Posted {
        ObjectId owner;
        bool hasOwner;
        std::function<void()> fn;
    };

    void RunFixedStep();
    void RunStarts();
    void RunPosted();
    void NotifyQuit();
    template <class F>
    void ForEachBehaviour(std::uint8_t phase, F&& fn);
    template <class F>
    void ForEachSystem(const char* what, F&& fn);
    void MergePendingSystems();
    // Behaviours on active objects whose Awake has run, for app messages.
    static std::vector<Ref<Behaviour>> MessageTargets();

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    Scheduler scheduler_;
    // Sorted by order(); while a hook walks it, it neither grows nor moves: newcomers wait in
    // addedSystems_, leavers leave a null.
    std::vector<EngineSystem*> systems_;
    std::vector<EngineSystem*> addedSystems_;
    int iteratingSystems_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    mutable std::mutex postMutex_;
    std::vector<Posted> posted_;
    double accumulator_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
};

// The current engine's service T, or null when there is no engine or the service was never made.
template <class T>
T* FindEngineService() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<T>() : nullptr;
}

// Starts a task owned by any object: see Task.
inline RoutineHandle RunTask(const Object* owner, Task task) {
    return Engine::Get().scheduler().StartTask(owner, std::move(task));
}

}  // namespace engine
