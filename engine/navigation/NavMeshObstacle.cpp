/*
 * Holds an obstacle's box and timing and tells the NavMesh service when it appears, is switched or
 * goes away; no cutting happens here. Awake registers it and the destructor removes it, while
 * enabling and disabling send the same notice. The setters only raise moved_ and call nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine {
NavMeshObstacle::NavMeshObstacle() = default;

// The mesh's bookkeeping keeps its defaults, so a copy starts with moved_ set and no carved
// footprint.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Component(other),
      center_(other.center_),
      size_(other.size_),
      carveOnlyStationary_(other.carveOnlyStationary_),
      timeToStationary_(other.timeToStationary_) {}

NavMeshObstacle::~NavMeshObstacle() {
    if (NavMesh* m = FindEngineService<NavMesh>()) m->RemoveObstacle(*this);
}

void NavMeshObstacle::SetCenter(const Vector3& c) {
    center_ = c;
    moved_ = true;
}

void NavMeshObstacle::SetSize(const Vector3& s) {
    if (s.x < 0 || s.y < 0 || s.z < 0) {
        Log::Error("NavMeshObstacle on '", name(), "': size must not be negative");
        return;
    }
    size_ = s;
    moved_ = true;
}

// Known to the mesh from its first activation on, so that switching it only opens or closes its polygons.
void NavMeshObstacle::Awake() { Engine::Get().Service<NavMesh>().AddObstacle(*this); }

void NavMeshObstacle::OnEnable() {
    if (NavMesh* m = FindEngineService<NavMesh>()) m->ObstacleChanged();
}

void NavMeshObstacle::OnDisable() {
    if (NavMesh* m = FindEngineService<NavMesh>()) m->ObstacleChanged();
}

}  // namespace engine
