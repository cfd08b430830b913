#pragma once

namespace engine {
class Component;
}

namespace Game11 {

class PanelInGame;

// The heads-up display of the climb over the whole of `parent`, hidden: the clock at the top, the
// stone warning under it (hidden), the hint of the two gestures at the bottom.
PanelInGame* BuildPanelInGame(const engine::Component* parent);

}  // namespace Game11
