#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

Engine::Engine(EngineConfig config) : config_(config) {
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    current_ = this;
    Time::Reset();
    Time::fixedDeltaTime_ = config.fixedDeltaTime;
    Lifecycle::Reset();
}

Engine::~Engine() {
    SceneManager::Shutdown();
    Lifecycle::FlushDestroys();
    scheduler_.Clear();
    systems_.clear();
    // Services go in reverse order of creation.
    while (!serviceOrder_.empty()) {
        auto last = serviceOrder_.back();
        serviceOrder_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == last) {
                services_.erase(it);
                break;
            }
        last.reset();
    }
    Lifecycle::Reset();
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no Engine exists");
    return *current_;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

template <class F>
void Engine::ForEachBehaviour(F&& fn) {
    for (Scene* scene : SceneManager::AllScenes()) {
        ++scene->iterating_;
        auto& list = scene->behaviours_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b && b->started_ && b->enableCalled_ && !b->pendingDestroy_) fn(*b);
        }
        --scene->iterating_;
        scene->Compact();
    }
}

void Engine::FlushDestroys() { Lifecycle::FlushDestroys(); }

void Engine::RunStarts() {
    Lifecycle::RunStarts();
    Lifecycle::FlushDestroys();
}

void Engine::RunFixedStep() {
    Time::inFixedStep_ = true;
    Time::fixedTime_ += Time::fixedDeltaTime_;
    ++Time::fixedStepCount_;
    RunStarts();
    ForEachBehaviour([](Behaviour& b) { Lifecycle::Guard(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    FlushDestroys();
    const float dt = static_cast<float>(Time::fixedDeltaTime_);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(dt);
    FlushDestroys();
    scheduler_.RunFixedStep();
    FlushDestroys();
    Time::inFixedStep_ = false;
}

void Engine::Frame(double deviceDt) {
    if (deviceDt < 0) deviceDt = 0;
    Time::deviceTime_ += deviceDt;
    if (paused_) return;
    inFrame_ = true;

    Time::unscaledDeltaTime_ = deviceDt;
    Time::deltaTime_ = deviceDt * Time::timeScale_;
    Time::unscaledTime_ += deviceDt;
    Time::time_ += Time::deltaTime_;
    ++Time::frameCount_;

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();
    FlushDestroys();

    accumulator_ += std::min(Time::deltaTime_, Time::kMaxFixedCatchUp);
    const double step = Time::fixedDeltaTime_;
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        RunFixedStep();
    }

    RunStarts();
    ForEachBehaviour([](Behaviour& b) { Lifecycle::Guard(b, "Update", [&] { b.Update(); }); });
    FlushDestroys();
    scheduler_.RunAfterUpdate();
    FlushDestroys();
    const float dt = static_cast<float>(Time::deltaTime_);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnUpdate(dt);
    FlushDestroys();
    ForEachBehaviour([](Behaviour& b) { Lifecycle::Guard(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    FlushDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateUpdate();
    FlushDestroys();
    scheduler_.RunEndOfFrame();
    FlushDestroys();
    SceneManager::Advance();
    FlushDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    inFrame_ = false;
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false))
                Lifecycle::Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPause(paused);
    pauseChanged.Raise(paused);
    FlushDestroys();
}

void Engine::SetFocus(bool focused) {
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false))
                Lifecycle::Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    FlushDestroys();
}

void Engine::NotifySceneUnloaded(Scene& scene) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloaded(scene);
}

}  // namespace engine
