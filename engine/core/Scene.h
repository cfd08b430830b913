#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;

// A loaded scene: it owns its root objects and keeps its behaviours in creation order for the frame loop.
class Scene {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return buildIndex_ == kPersistentIndex; }

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    static constexpr int kPersistentIndex = -2;

    std::size_t behaviourCount() const { return behaviours_.size() - holes_ + added_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Engine;
    friend class Object;

    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    int RootIndex(const GameObject* root) const;
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    // Re-reads whether b takes part in the frame loop's passes now (started, enabled, not dying).
    void Refresh(const Behaviour& b);
    void Compact();

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::uint8_t> phases_;  // per slot: the passes that call it now (Behaviour::kFixedPhase...)
    std::vector<Behaviour*> added_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
};

}  // namespace engine
