/*
 * Keeps the table of scene builders and the list of loaded scenes, and carries out loads and
 * unloads. A load goes through Queue, which either builds at once or leaves a Request for Advance;
 * both ways normally end in Build and then Complete, which raises the operation's event. Unloads
 * are queued by UnloadSceneAsync and done by Unload, which also releases the sub-scenes that the
 * scene owns. All of this shares one ManagerState without locks, so calls belong on one thread.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct TableState {
    std::map<int, SceneTable::Entry> byIndex;
    std::map<std::string, SceneTable::Entry> byName;
};

TableState& Table() {
    static TableState t;
    return t;
}

}  // namespace

// An unload when unloadTarget is set, otherwise a load. The entry is a copy, so later changes to
// the table do not touch a queued request.
struct SceneManager::Request {
    SceneTable::Entry entry;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool async;
    Scene* unloadTarget = nullptr;
    int unloadHandle = -1;
};

namespace {

// The loaded list is in load order and leaves out persistent, so single loads spare it. The raw
// pointers in requests stay valid when owned grows, because each Request has its own allocation.
struct ManagerState {
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene* building = nullptr;
    int nextHandle = 1;
    std::vector<SceneManager::Request*> requests;  // owned below
    std::vector<std::unique_ptr<SceneManager::Request>> owned;
    std::vector<std::shared_ptr<AsyncOperation>> owned_loads;  // sub-scenes released with their owner
    int buildDepth = 0;
    bool switching = false;
    bool firstLoadDone = false;
};


ManagerState& State() {
    static ManagerState s;
    return s;
}

}  // namespace

void SceneTable::Register(int index, std::string name, SceneBuilder build) {
    Entry e{index, name, std::move(build)};
    Table().byIndex[index] = e;
    Table().byName[name] = std::move(e);
}

// With index -1 and no byIndex entry, such a scene can be loaded by name only.
void SceneTable::RegisterNamed(std::string name, SceneBuilder build) {
    Table().byName[name] = Entry{-1, name, std::move(build)};
}

const SceneTable::Entry* SceneTable::Find(int index) {
    auto it = Table().byIndex.find(index);
    return it == Table().byIndex.end() ? nullptr : &it->second;
}

const SceneTable::Entry* SceneTable::Find(const std::string& name) {
    auto it = Table().byName.find(name);
    return it == Table().byName.end() ? nullptr : &it->second;
}

std::vector<int> SceneTable::Indices() {
    std::vector<int> out;
    for (const auto& [i, e] : Table().byIndex) out.push_back(i);
    return out;
}

void SceneTable::Clear() {
    Table().byIndex.clear();
    Table().byName.clear();
}

Scene* AsyncOperation::scene() const { return SceneManager::GetSceneByHandle(sceneHandle_); }

Scene* SceneManager::GetActiveScene() {
    ManagerState& s = State();
    // The scene under construction wins over the active one, so code called by a builder sees the
    // scene it is filling.
    if (s.building) return s.building;
    if (!s.active) {
        // Objects made before any scene is loaded land in an untitled scene, as on a fresh engine.
        s.loaded.push_back(std::make_unique<Scene>("Untitled", -1, s.nextHandle++));
        s.loaded.back()->loaded_ = true;
        s.active = s.loaded.back().get();
    }
    return s.active;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && !scene->isPersistent()) State().active = scene;
}

Scene& SceneManager::persistentScene() {
    ManagerState& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", Scene::kPersistentIndex, s.nextHandle++);
        s.persistent->loaded_ = true;
    }
    return *s.persistent;
}

int SceneManager::sceneCount() { return static_cast<int>(State().loaded.size()); }

Scene* SceneManager::GetSceneAt(int i) {
    auto& l = State().loaded;
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(i)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : State().loaded)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) {
    for (auto& s : State().loaded)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

// Handles count up and are not reset by Shutdown, so a stale one finds nothing instead of a newer
// scene.
Scene* SceneManager::GetSceneByHandle(int handle) {
    ManagerState& st = State();
    if (st.persistent && st.persistent->handle() == handle) return st.persistent.get();
    for (auto& s : st.loaded)
        if (s->handle() == handle) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
    ManagerState& st = State();
    std::vector<Scene*> out;
    out.reserve(st.loaded.size() + 1);
    if (st.persistent) out.push_back(st.persistent.get());
    for (auto& s : st.loaded) out.push_back(s.get());
    return out;
}

bool SceneManager::isSwitching() { return State().switching; }

// False when no scene came of it: an unknown index or a refused switch. A queued load counts as
// success, and so does one whose builder threw, since the partly built scene stays loaded.
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto op = Queue(SceneTable::Find(buildIndex), "index " + std::to_string(buildIndex), mode, false);
    return !(op->failed() && !op->scene());
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = Queue(SceneTable::Find(name), "'" + name + "'", mode, false);
    return !(op->failed() && !op->scene());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(SceneTable::Find(buildIndex), "index " + std::to_string(buildIndex), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(SceneTable::Find(name), "'" + name + "'", mode, true);
}

void SceneManager::Complete(AsyncOperation& op, Scene* scene, bool failed) {
    op.sceneHandle_ = scene ? scene->handle() : -1;
    // A load that yields no scene keeps its progress; other outcomes, unloads included, go to 1.
    // The fields are set before the event, so handlers see the final state.
    op.progress_ = failed && !scene ? op.progress_ : 1;
    op.failed_ = failed;
    op.done_ = true;
    op.completed.Raise(op);
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(const SceneTable::Entry* entry, const std::string& what,
                                                    LoadSceneMode mode, bool async) {
    ManagerState& st = State();
    auto op = std::make_shared<AsyncOperation>();
    // The operation comes back already completed, its event raised before the caller holds it, so
    // callers have to check its state.
    if (!entry) {
        Log::Error("LoadScene: no scene ", what, " in the scene table");
        Complete(*op, nullptr, true);
        return op;
    }
    if (mode == LoadSceneMode::Single && st.switching) {
        Log::Error("LoadScene: a scene switch is already running; ignored the switch to ", what);
        Complete(*op, nullptr, true);
        return op;
    }
    // Held from the request until its Build returns, so a second single load is refused even while
    // the first is only queued. Additive loads ignore it.
    if (mode == LoadSceneMode::Single) st.switching = true;
    Engine* engine = Engine::TryGet();
    // Inside a frame or a builder even a synchronous load waits for Advance: a single load done
    // here would destroy scenes whose code may still be on the call stack.
    if (!async && !(engine && engine->inFrame()) && st.buildDepth == 0) {
        // Outside a frame a synchronous load happens at once.
        bool failed = false;
        Scene* scene = Build(*entry, mode, failed);
        // Cleared before Complete, so a completed handler may ask for the next switch.
        if (mode == LoadSceneMode::Single) st.switching = false;
        Complete(*op, scene, failed);
        return op;
    }
    auto req = std::make_unique<Request>(Request{*entry, mode, op, async});
    st.requests.push_back(req.get());
    st.owned.push_back(std::move(req));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    ManagerState& st = State();
    if (!scene || scene->isPersistent() || !GetSceneByHandle(scene->handle())) {
        Log::Error("UnloadSceneAsync: not a loaded scene");
        return nullptr;
    }
    auto req = std::make_unique<Request>(Request{{}, LoadSceneMode::Additive, std::make_shared<AsyncOperation>(), true});
    req->unloadTarget = scene;
    // The scene may be gone when Advance gets here; the handle can still be checked then, the
    // pointer cannot.
    req->unloadHandle = scene->handle();
    auto op = req->op;
    st.requests.push_back(req.get());
    st.owned.push_back(std::move(req));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("UnloadSceneAsync: no loaded scene '", name, "'");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAdditiveAsync(const std::string& name, Scene* owner, int priority) {
    ManagerState& st = State();
    if (!owner) owner = GetActiveScene();
    auto op = LoadSceneAsync(name, LoadSceneMode::Additive);
    op->priority_ = priority;
    if (op->done_) return op;  // failed
    op->ownerHandle_ = owner ? owner->handle() : -1;
    // Listed so that unloading the owner releases this load, whether still queued or already
    // built.
    st.owned_loads.push_back(op);
    return op;
}

void SceneManager::Release(const std::shared_ptr<AsyncOperation>& op) {
    ManagerState& st = State();
    if (!op || op->released_) return;
    op->released_ = true;
    std::erase(st.owned_loads, op);
    auto it = std::find_if(st.requests.begin(), st.requests.end(), [&](Request* r) { return r->op == op; });
    if (it != st.requests.end()) {
        // Still in flight: the scene is never built.
        Request* r = *it;
        st.requests.erase(it);
        std::erase_if(st.owned, [r](const auto& p) { return p.get() == r; });
        op->done_ = true;
        return;
    }
    if (Scene* scene = GetSceneByHandle(op->sceneHandle_); scene && !scene->isPersistent()) UnloadSceneAsync(scene);
}

void SceneManager::Unload(Scene* scene) {
    ManagerState& st = State();
    auto it = std::find_if(st.loaded.begin(), st.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it == st.loaded.end()) return;
    // Walks a snapshot that leaves out roots already pending destroy. Roots that remain after the
    // flush are torn down directly.
    for (GameObject* root : scene->GetRootGameObjects()) Lifecycle::Destroy(root);
    Lifecycle::FlushDestroys();
    while (!scene->roots_.empty()) Lifecycle::DestroyTree(*scene->roots_.back());
    scene->loaded_ = false;
    // The scene is still in the loaded list here, so handlers can look it up by handle, though
    // isLoaded() is already false.
    if (Engine* e = Engine::TryGet()) e->NotifySceneUnloaded(*scene);
    sceneUnloaded.Raise(*scene);
    const int handle = scene->handle();
    // Searched again because the callbacks above may have changed the list and invalidated the
    // iterator.
    it = std::find_if(st.loaded.begin(), st.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
    // Keeps the Scene allocated until this function returns, after its sub-scenes have been
    // released.
    auto owned = std::move(*it);
    st.loaded.erase(it);
    // The most recently loaded scene takes over: with A, B, C loaded and B active, unloading B
    // makes C active.
    if (st.active == scene) st.active = st.loaded.empty() ? nullptr : st.loaded.back().get();
    // Sub-scenes die with their owner; loads whose scene this was are over.
    std::erase_if(st.owned_loads, [handle](const auto& op) { return op->sceneHandle_ == handle; });
    // A copy, because Release erases from owned_loads during the loop.
    auto dependants = st.owned_loads;
    for (auto& op : dependants)
        if (op->ownerHandle_ == handle) Release(op);
}

Scene* SceneManager::Build(const SceneTable::Entry& entry, LoadSceneMode mode, bool& failed) {
    ManagerState& st = State();
    failed = false;
    // While this is above zero, Queue defers loads that a builder asks for.
    ++st.buildDepth;
    if (!st.firstLoadDone) {
        st.firstLoadDone = true;
        beforeFirstSceneLoad.Raise();
    }
    // The old scenes go, last loaded first, before the new one is listed; otherwise the loop would
    // unload it too.
    if (mode == LoadSceneMode::Single) {
        while (!st.loaded.empty()) Unload(st.loaded.back().get());
        Lifecycle::FlushDestroys();
        Layers::ResetNames();
        if (Engine* e = Engine::TryGet()) e->NotifySingleLoad();
    }
    st.loaded.push_back(std::make_unique<Scene>(entry.name, entry.index, st.nextHandle++));
    Scene* scene = st.loaded.back().get();
    scene->loaded_ = true;
    if (mode == LoadSceneMode::Single || !st.active) st.active = scene;

    Scene* outer = st.building;
    st.building = scene;
    Lifecycle::BeginBuild();
    // An escaping exception would skip the steps below and leave building and buildDepth set, so
    // later loads would no longer run at once. The scene is kept with whatever was built.
    try {
        entry.build(*scene);
    } catch (const std::exception& e) {
        Log::Error("Building scene '", entry.name, "' failed: ", e.what());
        failed = true;
    } catch (...) {
        Log::Error("Building scene '", entry.name, "' failed: unknown exception");
        failed = true;
    }
    st.building = outer;
    Lifecycle::EndBuild();
    // Lowered before sceneLoaded, so outside a frame a handler can load additively at once. If
    // this load is itself a switch, another single load is still refused.
    --st.buildDepth;
    sceneLoaded.Raise(*scene, mode);
    return scene;
}

void SceneManager::Advance() {
    ManagerState& st = State();
    if (st.requests.empty()) return;
    // Requests made during the pass land in the emptied list and wait for the next pass.
    auto pending = st.requests;
    st.requests.clear();
    std::vector<Request*> keep;
    for (Request* r : pending) {
        AsyncOperation& op = *r->op;
        if (r->unloadTarget) {
            // An earlier request may have unloaded the target already, for example a single load;
            // the operation still completes without failure.
            if (GetSceneByHandle(r->unloadHandle)) Unload(r->unloadTarget);
            Complete(op, nullptr, false);
            continue;
        }
        // Released during this pass, when Release could no longer find it in requests. Leaving it
        // out of keep drops it.
        if (op.released_) continue;
        // An async load needs at least two passes: one raises progress to 0.9, a later one builds.
        // A queued synchronous load skips both tests and builds in its first pass.
        if (r->async && op.progress_ < 0.9f) {
            op.progress_ = 0.9f;  // loaded, waiting to be activated
            keep.push_back(r);
            continue;
        }
        // Waits as long as activation is off, without blocking the requests behind it.
        if (r->async && !op.allowActivation_) {
            keep.push_back(r);
            continue;
        }
        bool failed = false;
        Scene* scene = Build(r->entry, r->mode, failed);
        if (r->mode == LoadSceneMode::Single) st.switching = false;
        Complete(op, scene, failed);
    }
    for (Request* r : st.requests) keep.push_back(r);  // asked for during this pass
    st.requests = keep;
    // Finished requests are freed only now, since r had to stay valid through Build and Complete.
    std::erase_if(st.owned, [&](const auto& p) {
        return std::find(st.requests.begin(), st.requests.end(), p.get()) == st.requests.end();
    });
}

// Unloads the ordinary scenes first and the persistent one last, which raises no unload event.
void SceneManager::Shutdown() {
    ManagerState& st = State();
    while (!st.loaded.empty()) Unload(st.loaded.back().get());
    if (st.persistent) {
        Scene* p = st.persistent.get();
        for (GameObject* root : p->GetRootGameObjects()) Lifecycle::Destroy(root);
        Lifecycle::FlushDestroys();
        while (!p->roots_.empty()) Lifecycle::DestroyTree(*p->roots_.back());
        st.persistent.reset();
    }
    // Drops the sub-scene unloads that Unload may have queued above; their scenes are gone by now.
    st.requests.clear();
    st.owned.clear();
    st.owned_loads.clear();
    st.active = nullptr;
    st.building = nullptr;
    st.buildDepth = 0;
    st.switching = false;
    // The next load raises beforeFirstSceneLoad again. The scene table is left filled.
    st.firstLoadDone = false;
}

}  // namespace engine
