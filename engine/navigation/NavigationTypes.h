#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// How the navigation mesh is cut from the geometry: the agent it is made for and the sampling.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;   // highest step an agent walks up
    float agentSlope = 45.f;   // steepest walkable slope, degrees
    float cellSize = 0;        // horizontal sampling; 0 picks a third of the radius
    float cellHeight = 0;      // vertical sampling; 0 picks half the cell size
    int tileSize = 48;         // cells along a tile's side; tiles are rebuilt one by one
    float minRegionArea = 2.f; // square metres: smaller islands are dropped
};

struct NavMeshBounds {
    Vector3 min{0.f};
    Vector3 max{0.f};

    bool Overlaps(const NavMeshBounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    void Encapsulate(const NavMeshBounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    void Encapsulate(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// Triangles in world space that the mesh is built from. Faces point up when clockwise seen from above.
struct NavMeshSource {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    bool walkable = true;  // false: it only blocks (walls, props)
};

struct NavMeshHit {
    Vector3 position{0.f};
    float distance = 0;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// How carefully agents steer round each other, cheapest first.
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

}  // namespace engine
