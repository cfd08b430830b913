#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavigationTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class NavMeshBuilder;
struct CarveVolume;

// The navigation mesh of the running engine (Engine::Get().Service<NavMesh>()) and the crowd that
// walks on it. The mesh is built from the geometry of every enabled NavMeshSurface; tiles can be rebuilt
// where geometry moved. Agents step once per frame, after Update.
class NavMesh : public EngineSystem {
public:
    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    void OnUpdate(float dt) override;

    // The nearest point of the mesh within maxDistance of point, or nothing.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance);

    // Builds the whole mesh again from the surfaces.
    void Build();
    // Rebuilds the tiles that overlap bounds from the surfaces' geometry as it is now.
    void UpdateTiles(const NavMeshBounds& bounds);
    // Rebuilds only the tiles that overlap one of the pieces: for geometry spread thin over a wide area,
    // like a ring of rooms, whose overall box would take in every tile.
    void UpdateTiles(const std::vector<NavMeshBounds>& pieces);
    // The same rebuild off the main thread, from the geometry and obstacles as they stand now (geometry
    // about to move can be put where it will stop, begun, and put back). The mesh keeps its tiles until
    // CommitTiles; a second BeginTiles drops the first. False when nothing was begun.
    bool BeginTiles(const std::vector<NavMeshBounds>& pieces);
    // Waits for the tiles begun and swaps them into the mesh, when the geometry and obstacles stand as
    // they were built from; false when nothing was put in (none begun, or something stands elsewhere:
    // the caller rebuilds).
    bool CommitTiles();
    void CancelTiles();
    bool tilesPending() const { return job_ != nullptr; }
    // Begun and built: CommitTiles will not wait.
    bool tilesReady() const;
    void Clear();

    bool built() const { return mesh_ != nullptr; }
    int tileCount() const;
    int polygonCount() const;
    std::optional<NavMeshHit> FindNearest(const Vector3& point, float maxDistance) const;
    // The Detour objects, for tools and benchmarks that drive Detour directly.
    dtNavMesh* detourMesh() const { return mesh_; }
    dtCrowd* crowd() const { return crowd_; }

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;


    void AddSurface(NavMeshSurface& s);
    void RemoveSurface(NavMeshSurface& s);
    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(NavMeshAgent& a);
    void AddObstacle(NavMeshObstacle& o);
    void RemoveObstacle(NavMeshObstacle& o);
    void ObstacleChanged() { flagsDirty_ = true; }

    struct TileJob;

    void Gather();
    void Collect(std::vector<NavMeshSource>& sources, NavMeshBuildSettings& settings) const;
    // Whether geometry prepared in fresh fits the tile grid of the mesh.
    bool FitsGrid(const NavMeshBuilder& fresh) const;
    std::vector<std::pair<int, int>> TilesUnder(const std::vector<NavMeshBounds>& pieces,
                                                const NavMeshBuilder& builder) const;
    bool StillStands(const TileJob& job) const;
    std::vector<CarveVolume> CarveVolumes();
    bool BuildTileAt(int tx, int ty, const std::vector<CarveVolume>& carves);
    void ApplyObstacleFlags();
    void CheckObstacles(float dt);
    bool EnsureCrowd(int capacity, float radius);
    void Place(NavMeshAgent& a);
    void Unplace(NavMeshAgent& a);
    void SeparateOverlaps();
    // Agents at rest are left out of the crowd's step until something asks them to move, moves them or
    // presses on them; the others still see them and keep clear.
    void LetRest();
    void Sleep(NavMeshAgent& a);
    void Wake(NavMeshAgent& a);
    void WakeAll();

    std::unique_ptr<NavMeshBuilder> builder_;
    std::unique_ptr<TileJob> job_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    int crowdCapacity_ = 0;
    float crowdRadius_ = 0;
    int tilesWide_ = 0, tilesHigh_ = 0;

    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;           // enabled, in the order they were enabled
    std::vector<Ref<NavMeshObstacle>> obstacles_; // every obstacle that has been active, enabled or not
    std::vector<NavMeshAgent*> crowdSlots_;       // crowd index to agent
    NavMeshBounds pendingBounds_;
    bool hasPending_ = false;
    bool flagsDirty_ = false;
    double clock_ = 0;  // game time seen by the mesh, for obstacles coming to rest
    std::uint32_t steps_ = 0;  // crowd steps taken, to spread occasional work over the agents
};

}  // namespace engine
