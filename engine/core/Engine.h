#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Scene;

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
    virtual void OnPause(bool /*paused*/) {}
};

struct EngineConfig {
    double fixedDeltaTime = 0.02;
    std::uint32_t seed = 0;
    bool seeded = false;
};

// The frame loop and the owner of scenes, the scheduler and the systems. One engine exists at a time.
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

    // App pause (a full-screen ad or another app covers the game, the window is minimised).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocus(bool focused);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Scheduler& scheduler() { return scheduler_; }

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

private:
    void RunFixedStep();
    void RunStarts();
    template <class F>
    void ForEachBehaviour(F&& fn);

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    Scheduler scheduler_;
    std::vector<EngineSystem*> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    double accumulator_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
