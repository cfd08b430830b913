#pragma once

#include <exception>
#include <utility>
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
    // Marks code that runs inside a component's callback (lifecycle calls, routines, delayed calls).
    struct CallbackScope {
        CallbackScope() { ++callbackDepth_; }
        ~CallbackScope() { --callbackDepth_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };
    static bool inCallback() { return callbackDepth_ > 0; }

    // Calls f, logging (not propagating) anything it throws, with the component's type and name.
    template <class F>
    static void Guard(const Component& c, const char* what, F&& f) {
        CallbackScope scope;
        GuardInScope(c, what, std::forward<F>(f));
    }
    // The same, for loops that hold one CallbackScope around all their calls.
    template <class F>
    static void GuardInScope(const Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(c, what, e.what());
        } catch (...) {
            LogFailure(c, what, "unknown exception");
        }
    }
    static void LogFailure(const Component& c, const char* what, const char* error);

    // While a build is open, the objects created during it (the batch) get no lifecycle calls; closing
    // the outermost build runs all their created and enabled calls in depth-first creation order, and
    // their Start calls come later, before their first update. Other objects get their calls at once.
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
    // Runs c's Awake once; false when c was destroyed inside it.
    static bool RunAwake(Component& c);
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
    static void CollectBatch(GameObject& go, std::vector<GameObject*>& out);
    static void CancelOwned(Object& o);
    static void Refresh(Component& c);
    static void StopDeactivatable(Object& o);

    static inline int callbackDepth_ = 0;
    static inline int buildDepth_ = 0;
    static inline std::vector<Ref<GameObject>> built_;
    static inline std::vector<GameObject*> pendingObjects_;
    static inline std::vector<Component*> pendingComponents_;
    static inline std::vector<Ref<Behaviour>> startQueue_;
};

}  // namespace engine
