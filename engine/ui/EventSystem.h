#pragma once

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Turns the frame's touches into pointer events for UI elements, right after the input phase. Each
// touch goes to the topmost raycast target under it, across all canvases of all scenes (a full-screen
// target blocks everything below it); the handler is the first element from there up its parents that
// implements the event's interface. Elements under a canvas group that is not interactable get no
// enter, down, click or drag (their up, exit and end-drag still arrive, to close what began).
// Raw input is not filtered: game code asks IsPointerOverUI where a touch must not reach the world.
class EventSystem : public EngineSystem {
public:
    static constexpr int kOrder = InputSystem::kOrder + 10;
    EventSystem();
    int order() const override { return kOrder; }
    void OnInput() override;

    // The running engine's event system, made on first use.
    static EventSystem& current();

    // Pixels a press must travel to become a drag; a drag never clicks.
    float dragThreshold = 10;

    bool IsPointerOverUI(Vector2 screenPoint) const;
    // Whether any current touch lies over UI, tested touch by touch, stopping at the first.
    bool IsAnyTouchOverUI() const;
    // The topmost raycast target under the point, or null.
    GameObject* RaycastTop(Vector2 screenPoint) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        bool pressed = false;
    };

    void Process(const Touch& touch);
    void Press(Pointer& p);
    void Release(Pointer& p, bool cancelled);
    void Drag(Pointer& p);
    void EnterExit(Pointer& p, GameObject* target);

    std::map<int, Pointer> pointers_;
};

}  // namespace engine
