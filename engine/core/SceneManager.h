#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// The scene table: each scene has a builder, registered under its build index and name.
// Scenes loaded additively by name (maps, level variants) are registered by name only (index -1).
class SceneTable {
public:
    struct Entry {
        int index;
        std::string name;
        SceneBuilder build;
    };
    static void Register(int index, std::string name, SceneBuilder build);
    static void RegisterNamed(std::string name, SceneBuilder build);
    static const Entry* Find(int index);
    static const Entry* Find(const std::string& name);
    static bool Has(int index) { return Find(index) != nullptr; }
    static std::vector<int> Indices();
    static void Clear();
};

// Progress of an asynchronous load or unload. Loads finish on a later frame than the one that asked.
// A load held back by allowSceneActivation stops at 0.9 with readyToActivate set; the switch happens
// at the end of the frame in which activation is allowed. A load that cannot be done (unknown scene,
// refused switch, failing builder) is done at once with failed() set and an error logged.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool readyToActivate() const { return progress_ >= 0.9f && !done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Accepted and ignored: loads run one after another in the order asked.
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    bool released() const { return released_; }
    Scene* scene() const;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    bool released_ = false;
    int priority_ = 0;
    int sceneHandle_ = -1;
    int ownerHandle_ = -1;
};

// Loads, unloads and lists scenes. Single loads tear the loaded scenes down fully (persistent objects
// excepted) before the new scene is built; a second switch asked for while one runs is refused and logged.
class SceneManager {
public:
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene& persistentScene();

    // Synchronous loads happen at the end of the current frame (at once when no frame is running and no
    // other load is being built). Returns false, with a logged error, for an unknown scene or while a
    // switch is running.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Never null: an unknown scene or a refused switch gives a failed, done operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the end of the frame. Null, with a logged error, for the persistent scene or none.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // A sub-scene registered by name, loaded additively and activated on load. It is unloaded by
    // Release, or when its owner scene (the active scene by default) unloads. Release is idempotent and
    // safe while the load is in flight (the load is then dropped).
    static std::shared_ptr<AsyncOperation> LoadAdditiveAsync(const std::string& name, Scene* owner = nullptr,
                                                             int priority = 0);
    static void Release(const std::shared_ptr<AsyncOperation>& op);

    static int sceneCount();  // loaded scenes, the persistent one not counted
    static Scene* GetSceneAt(int i);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int index);
    static Scene* GetSceneByHandle(int handle);
    // The persistent scene followed by the loaded scenes in load order.
    static std::vector<Scene*> AllScenes();
    static bool isSwitching();

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;
    // Raised once per engine, just before the first scene is built (start-up hooks: the services object).
    static inline Event<> beforeFirstSceneLoad;

    struct Request;

private:
    friend class Engine;
    static void Advance();  // end of frame: progress async loads and run due switches
    static void Shutdown();
    static Scene* Build(const SceneTable::Entry& entry, LoadSceneMode mode, bool& failed);
    static void Unload(Scene* scene);
    static void Complete(AsyncOperation& op, Scene* scene, bool failed);
    static std::shared_ptr<AsyncOperation> Queue(const SceneTable::Entry* entry, const std::string& what,
                                                 LoadSceneMode mode, bool async);
};

}  // namespace engine
