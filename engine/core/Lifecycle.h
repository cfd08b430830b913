#pragma once

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Behaviour;
class GameObject;

// The object model's calls into components: creation, enabling, disabling and destruction,
// in the order the engine contract gives. Internal to engine/core.
class Lifecycle {
public:
    // Calls f, logging (not propagating) anything it throws, with the component's name.
    template <class F>
    static void Guard(const Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(c, what, e.what());
        } catch (...) {
            LogFailure(c, what, "unknown exception");
        }
    }
    static void LogFailure(const Component& c, const char* what, const char* error);

    // While a build is open, new objects get no lifecycle calls; closing the outermost build
    // runs them for every object created during it, in creation order.
    static void BeginBuild();
    static void EndBuild();
    static bool building() { return buildDepth_ > 0; }

    static void OnCreated(GameObject& go);
    static void OnAttached(Component& c);
    // Activity of go's hierarchy changed; calls enable or disable on the components that flip.
    static void Propagate(GameObject& go, bool parentActive);
    static void SetComponentEnabled(Component& c, bool on);

    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void FlushDestroys();
    static bool hasPendingDestroys() { return !pendingObjects_.empty() || !pendingComponents_.empty(); }

    static void QueueStart(Behaviour& b);
    static void RunStarts();

    // Destroys a whole tree with its calls (scene unloads, engine shutdown).
    static void DestroyTree(GameObject& go);

    static void Reset();

private:
    static void Awaken(GameObject& go);
    static void EnableAll(GameObject& go);
    static void DisableAll(GameObject& go, bool stopRoutines);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void MarkTree(GameObject& go);
    static void TearDown(GameObject& go);
    static void TearDownComponent(Component& c);
    static void DeleteObject(GameObject& go);
    static void DeleteComponent(Component& c);

    static inline int buildDepth_ = 0;
    static inline std::vector<Ref<GameObject>> built_;
    static inline std::vector<GameObject*> pendingObjects_;
    static inline std::vector<Component*> pendingComponents_;
    static inline std::vector<Ref<Behaviour>> startQueue_;
};

}  // namespace engine
