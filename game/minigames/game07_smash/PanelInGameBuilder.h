#pragma once

namespace engine {
class Component;
}

namespace Game7 {

class PanelInGame;

// The heads-up display of play over the whole of `parent`, hidden: the countdown at the top and the
// hits against the goal under it.
PanelInGame* BuildPanelInGame(const engine::Component* parent);

}  // namespace Game7
