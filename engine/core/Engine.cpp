/*
 * Drives each frame through a set sequence: system input, posted callbacks, fixed steps, Update,
 * LateUpdate, scene changes, rendering. Destroys requested in one phase are flushed before the
 * next begins. Systems and behaviours may come and go while they are walked, because changes to
 * the lists settle only when the walk ends. The posted queue has its own mutex; the other state
 * here has no lock and belongs to the thread that runs frames.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {

Engine::Engine(EngineConfig config) : config_(config) {
    // Throwing before current_ is assigned keeps the existing engine registered, and the
    // destructor does not run for an object whose constructor threw.
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    current_ = this;
    Time::Reset();
    Time::fixedDeltaTime_ = config.fixedDeltaTime;
    Lifecycle::Reset();
}

Engine::~Engine() {
    // Quit messages need live scenes and systems, so they go out before any teardown.
    NotifyQuit();
    SceneManager::Shutdown();
    Lifecycle::FlushDestroys();
    scheduler_.Clear();
    systems_.clear();
    addedSystems_.clear();
    // Services go in reverse order of creation.
    while (!serviceOrder_.empty()) {
        auto last = serviceOrder_.back();
        serviceOrder_.pop_back();
        // The map entry goes first while last still holds the service, so during its destructor
        // FindService no longer returns it.
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == last) {
                services_.erase(it);
                break;
            }
        last.reset();
    }
    {
        std::lock_guard lock(postMutex_);
        posted_.clear();
    }
    Lifecycle::Reset();
    // Cleared last, so destructors run by the teardown above can still call Get.
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no Engine exists");
    return *current_;
}

void Engine::AddSystem(EngineSystem* system) {
    if (!system) return;
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    if (std::find(addedSystems_.begin(), addedSystems_.end(), system) != addedSystems_.end()) return;
    addedSystems_.push_back(system);
    if (iteratingSystems_ == 0) MergePendingSystems();
}

// During a walk the slot is nulled, since erasing would shift later systems under the running
// index. Dropping it from addedSystems_ too means a system added and removed within one hook never
// runs.
void Engine::RemoveSystem(EngineSystem* system) {
    if (!system) return;
    std::erase(addedSystems_, system);
    if (iteratingSystems_ > 0)
        std::replace(systems_.begin(), systems_.end(), system, static_cast<EngineSystem*>(nullptr));
    else
        std::erase(systems_, system);
}

void Engine::MergePendingSystems() {
    std::erase(systems_, nullptr);
    if (addedSystems_.empty()) return;
    systems_.insert(systems_.end(), addedSystems_.begin(), addedSystems_.end());
    addedSystems_.clear();
    // Stability keeps systems of equal order() in the order they were added: orders 0, 10 plus a
    // new 0 become 0, new 0, 10.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

// phase is a bit mask tested against phases_, which runs parallel to behaviours_. fn must not
// throw, or iterating_ would stay raised; callers wrap their calls in GuardInScope.
template <class F>
void Engine::ForEachBehaviour(std::uint8_t phase, F&& fn) {
    Lifecycle::CallbackScope scope;
    for (Scene* scene : SceneManager::AllScenes()) {
        // While a scene is iterated its list neither grows nor moves: newcomers wait in added_,
        // leavers leave a hole.
        ++scene->iterating_;
        Behaviour* const* list = scene->behaviours_.data();
        const std::uint8_t* phases = scene->phases_.data();
        const std::size_t n = scene->behaviours_.size();
        // Slots are dereferenced without a null check, so a hole must have its phase bits cleared.
        for (std::size_t i = 0; i < n; ++i)
            if (phases[i] & phase) fn(*list[i]);
        --scene->iterating_;
        scene->Compact();
    }
}

template <class F>
void Engine::ForEachSystem(const char* what, F&& fn) {
    // A counter, not a flag: a hook may start another walk, and only the outermost one may merge
    // and re-sort the list.
    ++iteratingSystems_;
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i) {
        EngineSystem* s = systems_[i];
        if (!s) continue;
        try {
            fn(*s);
        } catch (const std::exception& e) {
            Log::Error(TypeName(typeid(*s)), ".", what, " failed: ", e.what());
        } catch (...) {
            Log::Error(TypeName(typeid(*s)), ".", what, " failed: unknown exception");
        }
    }
    if (--iteratingSystems_ == 0) MergePendingSystems();
}

void Engine::FlushDestroys() { Lifecycle::FlushDestroys(); }

void Engine::RunStarts() {
    Lifecycle::RunStarts();
    Lifecycle::FlushDestroys();
}

// Stores the owner's id rather than its pointer, so the entry can outlive the owner. hasOwner
// tells a post without an owner from one whose owner has died.
void Engine::Post(const Object* owner, std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(postMutex_);
    posted_.push_back({owner ? owner->id() : ObjectId{}, owner != nullptr, std::move(fn)});
}

std::size_t Engine::pendingPosts() const {
    std::lock_guard lock(postMutex_);
    return posted_.size();
}

void Engine::RunPosted() {
    std::vector<Posted> batch;
    {
        std::lock_guard lock(postMutex_);
        if (posted_.empty()) return;
        // Callbacks run outside the lock, so they can call Post without deadlock; what they post
        // lands in the emptied queue and waits for the next frame.
        batch.swap(posted_);
    }
    for (auto& p : batch) {
        if (p.hasOwner && !ObjectRegistry::Resolve(p.owner)) continue;
        Lifecycle::CallbackScope scope;
        try {
            p.fn();
        } catch (const std::exception& e) {
            Log::Error("Main-thread callback failed: ", e.what());
        } catch (...) {
            Log::Error("Main-thread callback failed: unknown exception");
        }
    }
    FlushDestroys();
}

void Engine::RunFixedStep() {
    Time::inFixedStep_ = true;
    Time::fixedTime_ += Time::fixedDeltaTime_;
    ++Time::fixedStepCount_;
    RunStarts();
    ForEachBehaviour(Behaviour::kFixedPhase, [](Behaviour& b) { Lifecycle::GuardInScope(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    FlushDestroys();
    const float dt = static_cast<float>(Time::fixedDeltaTime_);
    ForEachSystem("OnFixedStep", [dt](EngineSystem& s) { s.OnFixedStep(dt); });
    FlushDestroys();
    scheduler_.RunFixedStep();
    FlushDestroys();
    Time::inFixedStep_ = false;
}

void Engine::Frame(double deviceDt) {
    if (inFrame_) {
        Log::Error("Engine.Frame: called from inside a frame; ignored");
        return;
    }
    // A single NaN added to the running clocks would make every later sum NaN.
    if (!std::isfinite(deviceDt)) {
        Log::Error("Engine.Frame: frame time ", deviceDt, " is not usable; counted as 0");
        deviceDt = 0;
    }
    if (deviceDt < 0) deviceDt = 0;
    Time::deviceTime_ += deviceDt;
    if (paused_) return;
    inFrame_ = true;

    Time::unscaledDeltaTime_ = deviceDt;
    Time::deltaTime_ = deviceDt * Time::timeScale_;
    Time::unscaledTime_ += deviceDt;
    Time::time_ += Time::deltaTime_;
    ++Time::frameCount_;

    ForEachSystem("OnInput", [](EngineSystem& s) { s.OnInput(); });
    FlushDestroys();
    RunPosted();

    // Scaled time feeds the steps, so a timeScale_ of 0 adds none. The cap keeps one long frame
    // from demanding a flood of steps.
    accumulator_ += std::min(Time::deltaTime_, Time::kMaxFixedCatchUp);
    const double step = Time::fixedDeltaTime_;
    // The tolerance lets a remainder just short of a step through rounding count as whole. With a
    // step of 0.02, 0.05 runs two steps and carries 0.01 to the next frame.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        RunFixedStep();
    }

    // Needed even when no fixed step ran, so that waiting Starts come before Update.
    RunStarts();
    ForEachBehaviour(Behaviour::kUpdatePhase, [](Behaviour& b) { Lifecycle::GuardInScope(b, "Update", [&] { b.Update(); }); });
    FlushDestroys();
    scheduler_.RunAfterUpdate();
    FlushDestroys();
    const float dt = static_cast<float>(Time::deltaTime_);
    ForEachSystem("OnUpdate", [dt](EngineSystem& s) { s.OnUpdate(dt); });
    FlushDestroys();
    ForEachBehaviour(Behaviour::kLatePhase, [](Behaviour& b) { Lifecycle::GuardInScope(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    FlushDestroys();
    ForEachSystem("OnLateUpdate", [](EngineSystem& s) { s.OnLateUpdate(); });
    FlushDestroys();
    scheduler_.RunEndOfFrame();
    FlushDestroys();
    // Placed before OnRender, so this frame draws the scenes as they stand after the change.
    SceneManager::Advance();
    FlushDestroys();
    ForEachSystem("OnRender", [](EngineSystem& s) { s.OnRender(); });
    FlushDestroys();
    inFrame_ = false;
}

// Collects weak references first, because a handler may destroy or create objects; callers recheck
// each one before the call. enabled_ is not tested, so disabled behaviours are included.
std::vector<Ref<Behaviour>> Engine::MessageTargets() {
    std::vector<Ref<Behaviour>> out;
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->Walk([&](const GameObject& g) {
                for (const auto& c : g.components())
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && !b->pendingDestroy_)
                        out.emplace_back(b);
                return true;
            }, false);
    return out;
}

// Frame tests paused_ only on entry, so pausing from inside a frame lets that frame finish.
void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& ref : MessageTargets())
        if (Behaviour* b = ref.get()) Lifecycle::Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    ForEachSystem("OnPause", [paused](EngineSystem& s) { s.OnPause(paused); });
    pauseChanged.Raise(paused);
    FlushDestroys();
}

// Frame does not consult focused_, so losing focus alone does not stop the loop.
void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    for (auto& ref : MessageTargets())
        if (Behaviour* b = ref.get()) Lifecycle::Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    FlushDestroys();
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the messages go out, so a nested call returns at once.
    quitNotified_ = true;
    for (auto& ref : MessageTargets())
        if (Behaviour* b = ref.get()) Lifecycle::Guard(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    FlushDestroys();
}

// Does not flush: destroys requested by these hooks wait for the next flush.
void Engine::NotifySceneUnloaded(Scene& scene) {
    ForEachSystem("OnSceneUnloaded", [&scene](EngineSystem& s) { s.OnSceneUnloaded(scene); });
}

void Engine::NotifySingleLoad() {
    ForEachSystem("OnSingleLoad", [](EngineSystem& s) { s.OnSingleLoad(); });
}

}  // namespace engine
