#pragma once

namespace engine {
class Scene;
}

namespace Game11 {

class PlayerControl;

// The climber hanging on the wall at the start height: a figure of its own (a helmeted climber in
// an orange suit with a knife in its right hand) on a kinematic body that meets the checkpoint, and
// the aim marker at its reach above its head.
PlayerControl* BuildClimber(engine::Scene& scene);

}  // namespace Game11
