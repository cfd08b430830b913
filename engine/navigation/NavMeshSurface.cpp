/*
 * Gathers the geometry the navigation mesh is cut from and passes build requests on to the shared
 * NavMesh service. CollectSources merges the colliders that pass IsGround into one source, then
 * adds the meshes given in code, moved to world space; WorldBounds measures that same output.
 * Enabling registers the surface before it may ask for a build, and disabling takes it out again.
 * The build and update calls have no effect on the mesh while the surface is not active and
 * enabled.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Geometry the mesh stands on: solid, not carried by a dynamic body, not an agent's or an obstacle's own.
bool IsGround(const Collider& c, std::uint32_t mask) {
    if (!c.enabled() || c.isTrigger() || !(mask & Layers::Mask(c.gameObject()->layer()))) return false;
    if (c.GetComponent<NavMeshObstacle>() || c.GetComponentInParent<NavMeshAgent>(true)) return false;
    const Rigidbody* rb = c.attachedRigidbody();
    return !rb || rb->isKinematic();
}

}  // namespace

// built_ is left out, so a copy counts as not yet enabled and its first OnEnable builds only if
// buildOnAwake_ is set.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      settings_(other.settings_),
      layerMask_(other.layerMask_),
      useColliders_(other.useColliders_),
      buildOnAwake_(other.buildOnAwake_),
      meshes_(other.meshes_) {}

void NavMeshSurface::AddMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, bool walkable) {
    meshes_.push_back({std::move(vertices), std::move(indices), walkable});
}

void NavMeshSurface::CollectSources(std::vector<NavMeshSource>& out) const {
    if (useColliders_) {
        // The ground colliders share one source, and with it the one walkable flag, which stays at
        // its default of true.
        NavMeshSource ground;
        for (const Collider* c : gameObject()->GetComponentsInChildren<Collider>(false))
            if (IsGround(*c, layerMask_)) c->AppendWorldTriangles(ground.vertices, ground.indices);
        if (!ground.indices.empty()) out.push_back(std::move(ground));
    }
    const Matrix4& m = transform()->localToWorldMatrix();
    for (const NavMeshSource& s : meshes_) {
        // Works on a copy: meshes_ must stay in local space, or a second call would apply the
        // transform twice.
        NavMeshSource w = s;
        for (Vector3& v : w.vertices) v = Vector3(m * Vector4(v, 1.f));
        out.push_back(std::move(w));
    }
}

NavMeshBounds NavMeshSurface::WorldBounds() const {
    std::vector<NavMeshSource> sources;
    CollectSources(sources);
    NavMeshBounds b;
    bool any = false;
    for (const NavMeshSource& s : sources)
        for (const Vector3& v : s.vertices) {
            // The first vertex replaces the default zero box. Without this a lone vertex at (5, 0,
            // 5) would give a box stretching back to the origin. With no geometry at all the zero
            // box is returned.
            if (!any) b = {v, v};
            b.Encapsulate(v);
            any = true;
        }
    return b;
}

void NavMeshSurface::OnEnable() {
    NavMesh& mesh = Engine::Get().Service<NavMesh>();
    mesh.AddSurface(*this);
    // The first enable builds only when buildOnAwake_ is set; later ones build regardless, because
    // the surface was taken out of the mesh service while disabled.
    if (buildOnAwake_ || built_) mesh.Build();
    built_ = true;
}

void NavMeshSurface::OnDisable() {
    if (NavMesh* m = FindEngineService<NavMesh>()) m->RemoveSurface(*this);
}

void NavMeshSurface::BuildNavMesh() {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshSurface on '", name(), "': only an enabled surface builds");
        return;
    }
    Engine::Get().Service<NavMesh>().Build();
}

void NavMeshSurface::UpdateNavMesh(const NavMeshBounds& bounds) {
    if (!isActiveAndEnabled()) return;
    Engine::Get().Service<NavMesh>().UpdateTiles(bounds);
}

void NavMeshSurface::UpdateNavMesh(const std::vector<NavMeshBounds>& pieces) {
    if (!isActiveAndEnabled()) return;
    Engine::Get().Service<NavMesh>().UpdateTiles(pieces);
}

bool NavMeshSurface::BeginUpdateNavMesh(const std::vector<NavMeshBounds>& pieces) {
    // False without asking the service when the surface is disabled; otherwise the answer is the
    // service's own.
    return isActiveAndEnabled() && Engine::Get().Service<NavMesh>().BeginTiles(pieces);
}

bool NavMeshSurface::CommitNavMesh() {
    return isActiveAndEnabled() && Engine::Get().Service<NavMesh>().CommitTiles();
}

void NavMeshSurface::UpdateNavMesh() {
    // Every tile: geometry may have left some and reached others.
    UpdateNavMesh({Vector3(-1e9f), Vector3(1e9f)});
}

}  // namespace engine
