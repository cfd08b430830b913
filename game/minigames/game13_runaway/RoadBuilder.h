#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace Game13 {

class FinalRoad;
class EnemyJanitor;

// The road along +z between x -3 and 3 at height 0 and everything placed on it.
class RoadBuilder {
public:
    // The walkable road with its verges, from the start to the castle.
    static void BuildRoad(engine::Scene& scene);
    // Saws, the spinning bar, the jump pad over the spikes and the knife enemies.
    static void BuildHazards(engine::Scene& scene);
    // The final road: its trigger, the castle and its gate, the gathering spots, the line, both
    // cameras and the soldier template.
    static FinalRoad* BuildFinalRoad(engine::Scene& scene);
};

}  // namespace Game13
