#pragma once

// Cuts navigation tiles out of triangle geometry with Recast. Internal to engine/navigation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavigationTypes.h"

namespace engine {

// Polygon areas and flags on the built mesh.
inline constexpr unsigned char kAreaGround = 63;    // Recast's walkable area
inline constexpr unsigned char kAreaObstacle = 1;   // under an obstacle: walkable only while it is off
inline constexpr unsigned short kFlagWalk = 1;
inline constexpr unsigned short kFlagBlocked = 2;

// An obstacle's footprint as marked into the mesh: a convex outline on the ground (x, z) and a height range.
struct CarveVolume {
    std::vector<Vector2> outline;
    float minY = 0, maxY = 0;

    NavMeshBounds bounds() const;
    bool Contains(const Vector3& p) const;
};

class NavMeshBuilder {
public:
    // Resolves automatic cell sizes and takes the geometry.
    void Prepare(const NavMeshBuildSettings& settings, std::vector<NavMeshSource> sources);
    bool empty() const { return triangles_.empty(); }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // The geometry's bounds, grown by a border so edge tiles see everything they need.
    const NavMeshBounds& bounds() const { return bounds_; }
    float tileWorldSize() const { return settings_.tileSize * settings_.cellSize; }
    void TileCount(int& width, int& height) const;
    void TileAt(const Vector3& p, int& tx, int& ty) const;
    // Keeps the tile grid of an earlier build, so that tiles can be rebuilt in place.
    void KeepGrid(const NavMeshBounds& grid);

    // Detour data for one tile (freed by the mesh it is added to), or null when the tile holds nothing
    // walkable. Safe on any thread while this builder is left alone; with errors given, errors go there, not
    // to the log.
    unsigned char* BuildTile(int tx, int ty, const std::vector<CarveVolume>& carves, int& size,
                             std::vector<std::string>* errors = nullptr) const;

private:
    NavMeshBuildSettings settings_;
    NavMeshBounds bounds_;
    std::vector<float> vertices_;  // x, y, z
    std::vector<int> triangles_;   // three vertex indices each
    std::vector<unsigned char> walkable_;
    std::vector<NavMeshBounds> triangleBounds_;
};

}  // namespace engine
