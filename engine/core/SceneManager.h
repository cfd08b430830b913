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

// Progress of an asynchronous load or unload. A load held back by allowSceneActivation stops at 0.9
// with readyToActivate set; the switch happens at the end of the frame in which activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool readyToActivate() const { return progress_ >= 0.9f && !done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    Scene* scene() const;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    int sceneHandle_ = -1;
};

// Loads, unloads and lists scenes. Single loads tear the loaded scenes down fully (persistent objects
// excepted) before the new scene is built; a second switch asked for while one runs is refused and logged.
class SceneManager {
public:
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene& persistentScene();

    // Synchronous loads happen at the end of the current frame (at once when no frame is running).
    // Returns false, with a logged error, for an unknown scene or while a switch is running.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with a logged error, for an unknown scene or while a switch is running.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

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

    struct Request;

private:
    friend class Engine;
    static void Advance();  // end of frame: progress async loads and run due switches
    static void Shutdown();
    static Scene* Build(const SceneTable::Entry& entry, LoadSceneMode mode);
    static void Unload(Scene* scene);
    static std::shared_ptr<AsyncOperation> Queue(const SceneTable::Entry* entry, const std::string& what,
                                                 LoadSceneMode mode, bool async);
};

}  // namespace engine
