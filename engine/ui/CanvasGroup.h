#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and touch blocking for a whole subtree. Groups multiply down the tree unless
// one ignores its parents' groups. Under a group that is not interactable, no element reacts to a press
// (no down, click or drag), though its graphics still catch the touches; a group that does not block
// raycasts lets touches through to what lies below.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on go and above it.
    static State Resolve(const GameObject& go);
    // Folds one object's groups into the state of its parent.
    static State Apply(const GameObject& go, State parent);
    // Folds this group alone into the state of its parent (a disabled group changes nothing).
    State ApplyTo(State parent) const;
};

}  // namespace engine
