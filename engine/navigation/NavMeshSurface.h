#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine {

// Marks what the navigation mesh is made of: the solid colliders on this object and below it that are
// not moved by a dynamic body, carry no agent or obstacle, and lie on a layer in layerMask, plus any
// triangle meshes given in code. The mesh is built when the surface first wakes and whenever asked.
class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other);

    const NavMeshBuildSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }
    std::uint32_t layerMask() const { return layerMask_; }
    void SetLayerMask(std::uint32_t mask) { layerMask_ = mask; }
    bool useColliders() const { return useColliders_; }
    void SetUseColliders(bool on) { useColliders_ = on; }
    bool buildOnAwake() const { return buildOnAwake_; }
    void SetBuildOnAwake(bool on) { buildOnAwake_ = on; }

    // Extra triangles in this object's local space.
    void AddMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, bool walkable = true);
    void ClearMeshes() { meshes_.clear(); }

    // Builds the whole mesh again.
    void BuildNavMesh();
    // Rebuilds the tiles inside bounds (world space), or every tile of this surface.
    void UpdateNavMesh(const NavMeshBounds& bounds);
    void UpdateNavMesh();
    // Rebuilds only the tiles under the pieces (world space).
    void UpdateNavMesh(const std::vector<NavMeshBounds>& pieces);
    // The same rebuild off the main thread, put in by CommitNavMesh (NavMesh::BeginTiles, CommitTiles).
    bool BeginUpdateNavMesh(const std::vector<NavMeshBounds>& pieces);
    bool CommitNavMesh();

    // The geometry as it stands now, in world space.
    void CollectSources(std::vector<NavMeshSource>& out) const;
    NavMeshBounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshBuildSettings settings_;
    std::uint32_t layerMask_ = Layers::kAll;
    bool useColliders_ = true;
    bool buildOnAwake_ = true;
    std::vector<NavMeshSource> meshes_;
    bool built_ = false;  // has been enabled before: enabling again rebuilds
};

}  // namespace engine
