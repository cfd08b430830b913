/*
 * Builds a tiled Detour navigation mesh from the registered surfaces, cuts obstacles into it and
 * moves a crowd of agents over it. Build makes everything afresh, UpdateTiles replaces the tiles
 * under given boxes, and BeginTiles with CommitTiles does so with the building done on worker
 * threads. OnUpdate brings obstacles and flags up to date, steps the crowd, parts overlapping
 * agents, writes transforms and lets still agents sleep. Crowd and query point into the mesh, so
 * they are freed before it. An agent's slot is its number in the crowd, and crowdSlots_ leads back
 * from it.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 2048;
// The smallest crowd; EnsureCrowd doubles from here.
constexpr int kMinCrowd = 64;
constexpr float kMinCrowdRadius = 0.1f;
// Polygon references are 32 bits: salt, tile and polygon bits share them.
constexpr int kTileAndPolyBits = 22;
// Agents closer than this many times their radii together touch: one at rest is woken.
constexpr float kTouching = 1.1f;

// The fewest bits whose power of two reaches count: 1 gives 0, 5 and 8 both give 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// Detour refuses a polygon that carries any excluded flag, so setting the blocked flag closes it
// even though the walk flag stays.
void SetupFilter(dtQueryFilter& f) {
    f.setIncludeFlags(kFlagWalk);
    f.setExcludeFlags(kFlagBlocked);
}

// Starts from the parameters in slot 0, so the fields not set here keep the values the crowd came
// with.
void SetupAvoidance(dtCrowd& crowd) {
    // The four qualities of the Detour demo, from cheap to careful.
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = divs[i];
        p.adaptiveRings = rings[i];
        p.adaptiveDepth = depth[i];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

// The obstacle's box seen from above: the convex hull of its corners, grown by the agent radius.
CarveVolume Footprint(const NavMeshObstacle& o, float grow, float climb) {
    const Transform& t = *o.transform();
    Vector2 pts[8];
    float minY = 1e30f, maxY = -1e30f;
    for (int k = 0; k < 8; ++k) {
        // The three low bits of k pick the side on each axis: k = 5, binary 101, is the corner at
        // +x, -y, +z.
        const Vector3 local = o.center() + o.size() * 0.5f * Vector3((k & 1) ? 1.f : -1.f, (k & 2) ? 1.f : -1.f,
                                                                      (k & 4) ? 1.f : -1.f);
        const Vector3 w = t.TransformPoint(local);
        pts[k] = {w.x, w.z};
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    // Gift wrapping over eight points.
    std::vector<Vector2> hull;
    int start = 0;
    // The corner with the least x, and the least z among equals, is certain to lie on the hull, so
    // the walk can begin and end there.
    for (int k = 1; k < 8; ++k)
        if (pts[k].x < pts[start].x || (pts[k].x == pts[start].x && pts[k].y < pts[start].y)) start = k;
    int current = start;
    do {
        hull.push_back(pts[current]);
        int next = (current + 1) % 8;
        for (int k = 0; k < 8; ++k) {
            const Vector2 a = pts[next] - pts[current], b = pts[k] - pts[current];
            const float cross = a.x * b.y - a.y * b.x;
            // A negative cross product means that k lies to the right of the edge tried so far, so
            // the edge swings out to it. On one line the farther point wins, which leaves out
            // points in the middle of an edge.
            if (cross < 0 || (cross == 0 && glm::dot(b, b) > glm::dot(a, a))) next = k;
        }
        // The limit of eight ends the walk even if rounding keeps it from coming back to the
        // start.
        current = next;
    } while (current != start && hull.size() < 8);
    CarveVolume v;
    // Reaching down by the climb makes the volume take in ground that lies a little below the box.
    v.minY = minY - climb;
    v.maxY = maxY;
    // A box with no area from above, such as one of size zero, gets a square of half side grow
    // around its first corner.
    if (hull.size() < 3) {
        v.outline = {{pts[0].x - grow, pts[0].y - grow}, {pts[0].x + grow, pts[0].y - grow},
                     {pts[0].x + grow, pts[0].y + grow}, {pts[0].x - grow, pts[0].y + grow}};
        return v;
    }
    // Recast wants x, y, z triples, so y is filled with zero here and dropped again when the
    // result is read. There is room for 32 points.
    std::vector<float> in, out(3 * 32);
    for (const Vector2& p : hull) in.insert(in.end(), {p.x, 0.f, p.y});
    const int n = rcOffsetPoly(in.data(), static_cast<int>(hull.size()), grow, out.data(), 32);
    for (int i = 0; i < n; ++i) v.outline.emplace_back(out[3 * i], out[3 * i + 2]);
    // rcOffsetPoly returns 0 when its result does not fit; the hull then serves as it is, without
    // the margin.
    if (v.outline.size() < 3)
        for (const Vector2& p : hull) v.outline.push_back(p);
    return v;
}

// Geometry within a millimetre of what a tile was built from builds the same tile.
constexpr float kSameGeometry = 1e-3f;

// Sources are compared in order, indices exactly and vertices axis by axis within the tolerance.
// The same sources in another order count as changed.
bool SameSources(const std::vector<NavMeshSource>& a, const std::vector<NavMeshSource>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t s = 0; s < a.size(); ++s) {
        if (a[s].walkable != b[s].walkable || a[s].indices != b[s].indices ||
            a[s].vertices.size() != b[s].vertices.size())
            return false;
        for (std::size_t v = 0; v < a[s].vertices.size(); ++v)
            if (glm::any(
                    glm::greaterThan(glm::abs(a[s].vertices[v] - b[s].vertices[v]), Vector3(kSameGeometry))))
                return false;
    }
    return true;
}

// Outlines are compared point by point, so the same shape begun at another corner counts as
// different, which only costs a rebuild.
bool SameVolume(const CarveVolume& a, const CarveVolume& b) {
    if (a.outline.size() != b.outline.size() || std::abs(a.minY - b.minY) > 1e-3f || std::abs(a.maxY - b.maxY) > 1e-3f)
        return false;
    for (std::size_t i = 0; i < a.outline.size(); ++i)
        if (glm::distance(a.outline[i], b.outline[i]) > 1e-3f) return false;
    return true;
}

}  // namespace

// Tiles being built on worker threads from a copy of the geometry; nothing else touches the job
// until its workers are joined.
struct NavMesh::TileJob {
    // One tile's result, written by the single worker that claimed it. The data belongs to the job
    // until the mesh takes it over.
    struct Tile {
        int tx = 0, ty = 0;
        unsigned char* data = nullptr;  // null: nothing walkable there
        int size = 0;
        std::vector<std::string> errors;
    };

    NavMeshBuilder builder;
    // Kept after building too: StillStands compares them with the geometry at the time of the
    // commit.
    std::vector<NavMeshSource> sources;  // what the tiles are built from
    std::vector<CarveVolume> carves;
    // Runs parallel to carves. A Ref shows when its obstacle has been destroyed in the meantime.
    std::vector<Ref<NavMeshObstacle>> carved;  // the obstacle of each carve
    std::vector<Tile> tiles;
    std::atomic<std::size_t> next{0};
    // Counts finished tiles, those without data included, for tilesReady to compare with the
    // total.
    std::atomic<std::size_t> built{0};
    std::vector<std::thread> workers;

    void Start() {
        // A few cores: the tiles are ready long before a turn of the geometry ends.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // One core is left to the caller, with at most four workers and no more than there are
        // tiles: 8 cores and 3 tiles give 3 workers. A single core, or a count reported as 0,
        // still gives one.
        const std::size_t count = std::min<std::size_t>({tiles.size(), 4, std::max(1u, cores - 1)});
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back([this] { Run(); });
    }
    void Run() {
        // The atomic increment hands each index to one worker only, so the tiles need no lock.
        for (std::size_t i = next++; i < tiles.size(); i = next++) {
            Tile& t = tiles[i];
            t.data = builder.BuildTile(t.tx, t.ty, carves, t.size, &t.errors);
            // Counted once the tile is written, so a full count means that every result is in
            // place.
            ++built;
        }
    }
    void Join() {
        for (std::thread& w : workers)
            if (w.joinable()) w.join();
    }
    // Joins first, since a worker may still be writing to a tile. Data that the mesh took over was
    // set to null, which dtFree passes over.
    ~TileJob() {
        Join();
        for (Tile& t : tiles) dtFree(t.data);
    }
};

NavMesh::NavMesh() : builder_(std::make_unique<NavMeshBuilder>()), filter_(std::make_unique<dtQueryFilter>()) {
    SetupFilter(*filter_);
}

// Agents still registered are told that the mesh is gone before anything is freed, so none keeps a
// pointer to it.
NavMesh::~NavMesh() {
    for (NavMeshAgent* a : agents_) {
        a->slot_ = -1;
        a->registered_ = false;
        a->mesh_ = nullptr;
        a->asleep_ = false;
    }
    agents_.clear();
    Clear();
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance) {
    NavMesh* mesh = FindEngineService<NavMesh>();
    return mesh ? mesh->FindNearest(point, maxDistance) : std::nullopt;
}

std::optional<NavMeshHit> NavMesh::FindNearest(const Vector3& point, float maxDistance) const {
    // Written as a negation so that NaN, which fails every comparison, is turned away as well.
    if (!query_ || !(maxDistance >= 0)) return std::nullopt;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // are tested.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, ext, filter_.get(), &ref, nearest)) || !ref)
        return std::nullopt;
    const Vector3 p(nearest[0], nearest[1], nearest[2]);
    const float d = glm::distance(p, point);
    // The search box reaches further at its corners than the distance asked for: with a maximum of
    // 1, a point off by (0.9, 0.9, 0) is inside the box but about 1.27 away.
    if (d > maxDistance) return std::nullopt;
    return NavMeshHit{p, d};
}

int NavMesh::tileCount() const {
    if (!mesh_) return 0;
    int n = 0;
    // Read through a const pointer because Detour's other getTile overload is private. Tile slots
    // not in use have no header and are not counted.
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) ++n;
    return n;
}

int NavMesh::polygonCount() const {
    if (!mesh_) return 0;
    int n = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

// --- building ----------------------------------------------------------------------------------

void NavMesh::Collect(std::vector<NavMeshSource>& sources, NavMeshBuildSettings& settings) const {
    bool first = true;
    for (NavMeshSurface* s : surfaces_) {
        // The first surface's settings hold for the whole mesh; the others only add geometry.
        if (first) settings = s->settings();
        first = false;
        s->CollectSources(sources);
    }
}

void NavMesh::Gather() {
    std::vector<NavMeshSource> sources;
    NavMeshBuildSettings settings;
    Collect(sources, settings);
    builder_->Prepare(settings, std::move(sources));
}

// Tile numbers are counted from the grid's lower corner, so new geometry must not start before it.
// The upper limit is the last whole tile, not the old geometry's edge: two tiles of 10 from 0
// accept anything up to 20, even if the old geometry ended at 17. The tile size must match
// exactly, as another size would shift the borders.
bool NavMesh::FitsGrid(const NavMeshBuilder& fresh) const {
    const NavMeshBounds& grid = builder_->bounds();
    const NavMeshBounds& now = fresh.bounds();
    const float tile = builder_->tileWorldSize();
    return !fresh.empty() && now.min.x >= grid.min.x && now.min.z >= grid.min.z &&
           now.max.x <= grid.min.x + tilesWide_ * tile && now.max.z <= grid.min.z + tilesHigh_ * tile &&
           fresh.tileWorldSize() == tile;
}

std::vector<std::pair<int, int>> NavMesh::TilesUnder(const std::vector<NavMeshBounds>& pieces,
                                                     const NavMeshBuilder& builder) const {
    // Each tile once, however many pieces overlap it.
    std::vector<char> marked(static_cast<std::size_t>(tilesWide_ * tilesHigh_), 0);
    for (const NavMeshBounds& b : pieces) {
        int x0, y0, x1, y1;
        builder.TileAt(b.min, x0, y0);
        builder.TileAt(b.max, x1, y1);
        // A box partly off the grid is cut to it; one wholly outside ends up with an empty range
        // and marks nothing.
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, tilesWide_ - 1);
        y1 = std::min(y1, tilesHigh_ - 1);
        for (int ty = y0; ty <= y1; ++ty)
            for (int tx = x0; tx <= x1; ++tx) marked[static_cast<std::size_t>(ty * tilesWide_ + tx)] = 1;
    }
    std::vector<std::pair<int, int>> tiles;
    for (int ty = 0; ty < tilesHigh_; ++ty)
        for (int tx = 0; tx < tilesWide_; ++tx)
            if (marked[static_cast<std::size_t>(ty * tilesWide_ + tx)]) tiles.emplace_back(tx, ty);
    return tiles;
}

std::vector<CarveVolume> NavMesh::CarveVolumes() {
    // Destroyed obstacles are dropped first, which lets the loop below use each reference without
    // a test.
    std::erase_if(obstacles_, [](const Ref<NavMeshObstacle>& o) { return !o; });
    std::vector<CarveVolume> out;
    const auto& s = builder_->settings();
    for (const auto& ref : obstacles_) {
        NavMeshObstacle& o = *ref.get();
        CarveVolume v = Footprint(o, s.agentRadius, s.agentClimb + s.cellHeight * 2);
        // Noted on the obstacle: the shape being cut and the transform version it was cut at.
        // CheckObstacles later compares against both, so the tiles must be built from these
        // volumes right after.
        o.carved_ = std::make_unique<CarveVolume>(v);
        o.seenVersion_ = o.transform()->version();
        o.moved_ = false;
        o.waiting_ = false;
        out.push_back(std::move(v));
    }
    return out;
}

bool NavMesh::BuildTileAt(int tx, int ty, const std::vector<CarveVolume>& carves) {
    // Detour does not add a tile where one already sits, so the old one goes first. It stays gone
    // if nothing walkable comes back.
    if (const dtTileRef old = mesh_->getTileRefAt(tx, ty, 0)) mesh_->removeTile(old, nullptr, nullptr);
    int size = 0;
    unsigned char* data = builder_->BuildTile(tx, ty, carves, size);
    if (!data) return false;
    // With this flag the mesh frees the data along with the tile, but only once the tile is
    // accepted; after a failure it is still ours to free.
    if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Log::Error("NavMesh: tile ", tx, ", ", ty, " could not be added");
        return false;
    }
    return true;
}

void NavMesh::Clear() {
    // Results under way belong to the mesh that is about to go.
    CancelTiles();
    // Slots are numbers in the crowd freed below. The agents stay registered, so the next
    // EnsureCrowd places them again.
    for (NavMeshAgent* a : agents_) {
        a->slot_ = -1;
        a->asleep_ = false;
    }
    crowdSlots_.clear();
    // Crowd, then query, then mesh, since the first two hold pointers to the last. Detour's free
    // functions accept null, so a half-made set can be cleared as well.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    crowdCapacity_ = 0;
    dtFreeNavMeshQuery(query_);
    query_ = nullptr;
    dtFreeNavMesh(mesh_);
    mesh_ = nullptr;
    tilesWide_ = tilesHigh_ = 0;
    hasPending_ = false;
}

void NavMesh::Build() {
    Clear();
    Gather();
    // Without geometry there is no mesh at all, and FindNearest then finds nothing.
    if (builder_->empty()) return;
    builder_->TileCount(tilesWide_, tilesHigh_);
    // Tile and polygon numbers share 22 bits. For 100 tiles 7 bits are taken, which leaves 15, or
    // 32768 polygons a tile. The cap of 14 keeps at least 8 bits, or 256 polygons.
    const int tileBits = std::min(BitsFor(tilesWide_ * tilesHigh_), 14);
    if ((1 << tileBits) < tilesWide_ * tilesHigh_)
        Log::Warning("NavMesh: ", tilesWide_ * tilesHigh_, " tiles are more than fit; raise the tile size");
    dtNavMeshParams params{};
    const NavMeshBounds& b = builder_->bounds();
    // The origin must be the builder's own lower corner, or tile numbers would mean different
    // places to the builder and the mesh.
    params.orig[0] = b.min.x;
    params.orig[1] = b.min.y;
    params.orig[2] = b.min.z;
    params.tileWidth = params.tileHeight = builder_->tileWorldSize();
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        Log::Error("NavMesh: the mesh could not be set up");
        Clear();
        return;
    }
    // Worked out once and handed to each tile, so an obstacle across a border is cut alike on both
    // sides.
    const auto carves = CarveVolumes();
    for (int ty = 0; ty < tilesHigh_; ++ty)
        for (int tx = 0; tx < tilesWide_; ++tx) BuildTileAt(tx, ty, carves);
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        Log::Error("NavMesh: the query could not be set up");
        Clear();
        return;
    }
    ApplyObstacleFlags();
    // Last, because the crowd needs a finished mesh. It also places the agents that registered
    // before there was one.
    EnsureCrowd(static_cast<int>(agents_.size()), 0);
}

void NavMesh::UpdateTiles(const NavMeshBounds& bounds) { UpdateTiles(std::vector<NavMeshBounds>{bounds}); }

void NavMesh::UpdateTiles(const std::vector<NavMeshBounds>& pieces) {
    if (!mesh_) {
        Build();
        return;
    }
    const NavMeshBounds grid = builder_->bounds();
    auto fresh = std::make_unique<NavMeshBuilder>();
    std::vector<NavMeshSource> sources;
    NavMeshBuildSettings settings;
    Collect(sources, settings);
    fresh->Prepare(settings, std::move(sources));
    // Compared while builder_ is still the old one, whose grid is the measure.
    if (!FitsGrid(*fresh)) {
        Build();  // the geometry outgrew the tile grid
        return;
    }
    // The fresh builder measured its own bounds from the new geometry. Giving it the old grid
    // keeps its tile numbers in line with the tiles that stay.
    fresh->KeepGrid(grid);
    builder_ = std::move(fresh);
    const auto carves = CarveVolumes();
    for (const auto& [tx, ty] : TilesUnder(pieces, *builder_)) BuildTileAt(tx, ty, carves);
    ApplyObstacleFlags();
}

bool NavMesh::BeginTiles(const std::vector<NavMeshBounds>& pieces) {
    // One job at a time: a new request drops the one before it.
    CancelTiles();
    if (!mesh_) return false;
    auto job = std::make_unique<TileJob>();
    NavMeshBuildSettings settings;
    Collect(job->sources, settings);
    // Passed without a move, because the job needs its sources again when StillStands compares
    // them.
    job->builder.Prepare(settings, job->sources);
    // False tells the caller that no job is running; the mesh is left as it was.
    if (!FitsGrid(job->builder)) return false;
    job->builder.KeepGrid(builder_->bounds());
    std::erase_if(obstacles_, [](const Ref<NavMeshObstacle>& o) { return !o; });
    const auto& s = builder_->settings();
    for (const auto& ref : obstacles_) {
        // The footprints go into the job alone. What the obstacles record about their cuts changes
        // in CommitTiles, as the live mesh still has the old ones.
        job->carves.push_back(Footprint(*ref.get(), s.agentRadius, s.agentClimb + s.cellHeight * 2));
        job->carved.push_back(ref);
    }
    for (const auto& [tx, ty] : TilesUnder(pieces, job->builder)) job->tiles.push_back({tx, ty});
    // Comes after every field is filled, since the workers read them without a lock. Moving the
    // pointer afterwards leaves the job at its address, so the workers' this still holds.
    job->Start();
    job_ = std::move(job);
    return true;
}

// Tells whether obstacles and geometry are still what the job was built from. Obstacles are
// matched by position in the list, so one added, removed or moved makes the result false.
bool NavMesh::StillStands(const TileJob& job) const {
    if (job.carved.size() != obstacles_.size()) return false;
    const auto& s = builder_->settings();
    for (std::size_t i = 0; i < obstacles_.size(); ++i) {
        const NavMeshObstacle* o = obstacles_[i].get();
        if (!o || o != job.carved[i].get() ||
            !SameVolume(Footprint(*o, s.agentRadius, s.agentClimb + s.cellHeight * 2), job.carves[i]))
            return false;
    }
    std::vector<NavMeshSource> now;
    NavMeshBuildSettings settings;
    Collect(now, settings);
    return SameSources(now, job.sources);
}

bool NavMesh::CommitTiles() {
    if (!job_) return false;
    // Taken into a local, so that every return frees the job together with the tile data the mesh
    // did not take.
    const std::unique_ptr<TileJob> job = std::move(job_);
    // Waits for the workers if they are not done; asking tilesReady first avoids the wait.
    job->Join();
    for (const TileJob::Tile& t : job->tiles)
        for (const std::string& e : t.errors) Log::Error("NavMesh: ", e);
    // Nothing in the mesh has been touched yet, so on false the old tiles go on serving.
    if (!mesh_ || !StillStands(*job)) return false;
    for (TileJob::Tile& t : job->tiles) {
        // The old tile goes even if the new one is empty: the ground there is no longer walkable.
        if (const dtTileRef old = mesh_->getTileRefAt(t.tx, t.ty, 0))
            mesh_->removeTile(old, nullptr, nullptr);
        if (!t.data) continue;
        if (dtStatusFailed(mesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            Log::Error("NavMesh: tile ", t.tx, ", ", t.ty, " could not be added");
            continue;  // freed with the job
        }
        t.data = nullptr;  // the mesh's now
    }
    // StillStands has found each of these obstacles alive, so the references can be used directly.
    // Only now do they count as cut.
    for (std::size_t i = 0; i < job->carved.size(); ++i) {
        NavMeshObstacle& o = *job->carved[i].get();
        o.carved_ = std::make_unique<CarveVolume>(job->carves[i]);
        o.seenVersion_ = o.transform()->version();
        o.moved_ = false;
        o.waiting_ = false;
    }
    ApplyObstacleFlags();
    return true;
}

void NavMesh::CancelTiles() {
    // The job's destructor joins the workers, who have no stop signal and run through the
    // remaining tiles, so this can take as long as that building does.
    job_.reset();
}

bool NavMesh::tilesReady() const {
    return job_ && job_->built == job_->tiles.size();
}

void NavMesh::ApplyObstacleFlags() {
    flagsDirty_ = false;
    // Tiles or doorways changed: everyone checks its path again.
    WakeAll();
    if (!mesh_) return;
    // Only obstacles that are cut in and switched on close their ground. Switching one off leaves
    // its polygons in place and opens them, with no tile rebuilt.
    std::vector<const CarveVolume*> closed;
    for (const auto& ref : obstacles_)
        if (NavMeshObstacle* o = ref.get(); o && o->carved_ && o->isActiveAndEnabled()) closed.push_back(o->carved_.get());
    for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(i);
        if (!tile || !tile->header) continue;
        // A polygon's reference is the tile's base with the polygon's index in the low bits, which
        // is why the two are joined by an or below.
        const dtPolyRef base = mesh_->getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Other ground keeps the flags it was built with.
            if (poly.getArea() != kAreaObstacle) continue;
            Vector3 c(0.f);
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* pv = &tile->verts[poly.verts[v] * 3];
                c += Vector3(pv[0], pv[1], pv[2]);
            }
            // The mean of the corners lies inside the polygon, as Detour's polygons are convex,
            // and this one point decides for the whole of it.
            c /= static_cast<float>(poly.vertCount);
            bool blocked = false;
            for (const CarveVolume* v : closed) blocked = blocked || v->Contains(c);
            mesh_->setPolyFlags(base | static_cast<dtPolyRef>(p), blocked ? (kFlagWalk | kFlagBlocked) : kFlagWalk);
        }
    }
}

void NavMesh::CheckObstacles(float dt) {
    // Runs on without a mesh too, so the times noted in movedAt_ stay comparable.
    clock_ += dt;
    if (!mesh_) return;
    const auto& s = builder_->settings();
    for (const auto& ref : obstacles_) {
        NavMeshObstacle* o = ref.get();
        if (!o || !o->isActiveAndEnabled()) continue;
        // Cut in, not moved and not waiting: nothing to do. An obstacle that was never cut goes on
        // even if it stands still.
        if (o->carved_ && !o->moved_ && o->transform()->version() == o->seenVersion_ && !o->waiting_)
            continue;
        // Each move starts the wait again: last moved at 2.0 with 0.5 to wait, it is cut once the
        // clock reaches 2.5.
        if (o->transform()->version() != o->seenVersion_ || o->moved_) {
            o->seenVersion_ = o->transform()->version();
            o->moved_ = false;
            o->movedAt_ = clock_;
        }
        // While it moves it is left where it was cut (its footprint not even worked out); once it has
        // stood still long enough it is cut anew.
        o->waiting_ = o->carveOnlyStationary_ && clock_ - o->movedAt_ < o->timeToStationary_;
        if (o->waiting_) continue;
        const CarveVolume now = Footprint(*o, s.agentRadius, s.agentClimb + s.cellHeight * 2);
        // A transform can be written without changing the shape, or the obstacle may have come
        // back to where it was; neither calls for a rebuild.
        if (o->carved_ && SameVolume(now, *o->carved_)) continue;
        // Not cut into the mesh where it stands: rebuild the tiles it left and the ones it reached.
        NavMeshBounds b = now.bounds();
        // Takes in the old place too, or the former hole would stay in tiles the obstacle has
        // left.
        if (o->carved_) b.Encapsulate(o->carved_->bounds());
        // All changes of this frame go into one box, so the geometry is collected once for all of
        // them.
        if (hasPending_)
            pendingBounds_.Encapsulate(b);
        else
            pendingBounds_ = b;
        hasPending_ = true;
    }
    if (hasPending_) {
        hasPending_ = false;
        UpdateTiles(pendingBounds_);
    }
}

// --- crowd -------------------------------------------------------------------------------------

bool NavMesh::EnsureCrowd(int agents, float radius) {
    if (!mesh_) return false;
    // Detour fixes the largest agent radius when a crowd is set up, so a bigger agent needs a new
    // crowd. The value never shrinks.
    const float wantRadius = std::max({radius, crowdRadius_, kMinCrowdRadius, builder_->settings().agentRadius});
    if (crowd_ && agents <= crowdCapacity_ && wantRadius <= crowdRadius_) return true;
    // Doubling makes new crowds rare as agents are added: 65 agents give 128 slots, 1000 give
    // 1024.
    int capacity = std::max(crowdCapacity_, kMinCrowd);
    while (capacity < agents) capacity *= 2;
    // These slots belong to the old crowd, and Place passes over any agent that still has one.
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(capacity, wantRadius, mesh_)) {
        Log::Error("NavMesh: a crowd of ", capacity, " agents could not be set up");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        crowdCapacity_ = 0;
        return false;
    }
    crowdCapacity_ = capacity;
    crowdRadius_ = wantRadius;
    crowdSlots_.assign(static_cast<std::size_t>(capacity), nullptr);
    // Avoidance settings and filter live in the crowd object, so each new crowd needs them again.
    SetupAvoidance(*crowd_);
    SetupFilter(*crowd_->getEditableFilter(0));
    for (NavMeshAgent* a : agents_) Place(*a);
    return true;
}

void NavMesh::Place(NavMeshAgent& a) {
    if (!crowd_ || a.slot_ >= 0) return;
    const Transform& t = *a.transform();
    // The crowd tracks the point on the ground, while the transform sits baseOffset_ above it.
    const Vector3 feet = t.position() - Vector3(0, a.baseOffset_, 0);
    dtCrowdAgentParams params{};
    a.FillParams(&params);
    const int slot = crowd_->addAgent(&feet.x, &params);
    // A negative slot means that the crowd is full.
    if (slot < 0) {
        EnsureCrowd(crowdCapacity_ * 2, 0);  // places every agent again, this one included
        return;
    }
    // Detour takes an agent far from any polygon but marks it invalid. Its slot is given back, and
    // OnUpdate tries again each frame; the flag keeps the warning to one until the agent has been
    // placed.
    if (crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(slot);
        if (!a.warnedOffMesh_) Log::Warning("NavMeshAgent on '", a.name(), "' is not close enough to the navigation mesh");
        a.warnedOffMesh_ = true;
        return;
    }
    a.warnedOffMesh_ = false;
    a.slot_ = slot;
    a.settled_ = false;
    a.asleep_ = false;
    a.stillFrames_ = 0;
    crowdSlots_[static_cast<std::size_t>(slot)] = &a;
    a.WriteTransform(*this, 0);
    // The target was known to the former slot only, so the flag is cleared and the destination
    // asked for again in the new one.
    if (a.hasTarget_) {
        a.hasTarget_ = false;
        a.SetDestination(a.destination_);
    }
}

void NavMesh::Unplace(NavMeshAgent& a) {
    if (a.slot_ < 0) return;
    // Woken while it still has its slot, which Wake needs to put the crowd's state back.
    Wake(a);
    if (crowd_) {
        crowd_->removeAgent(a.slot_);
        crowdSlots_[static_cast<std::size_t>(a.slot_)] = nullptr;
    }
    a.slot_ = -1;
}

void NavMesh::AddAgent(NavMeshAgent& a) {
    if (a.registered_) return;
    a.registered_ = true;
    a.mesh_ = this;
    // Listed even without a mesh; Build then places it along with the crowd.
    agents_.push_back(&a);
    if (!mesh_) return;
    // EnsureCrowd places all agents when it makes a new crowd, this one included, so Place is
    // called only if the present crowd will do.
    if (!crowd_ || static_cast<int>(agents_.size()) > crowdCapacity_ || a.radius_ > crowdRadius_)
        EnsureCrowd(static_cast<int>(agents_.size()), a.radius_);
    else
        Place(a);
}

void NavMesh::RemoveAgent(NavMeshAgent& a) {
    if (!a.registered_) return;
    Unplace(a);
    a.registered_ = false;
    a.mesh_ = nullptr;
    std::erase(agents_, &a);
}

// Adding the same surface twice changes nothing. No building starts here: the geometry comes in
// with the next Build or UpdateTiles.
void NavMesh::AddSurface(NavMeshSurface& s) {
    if (std::find(surfaces_.begin(), surfaces_.end(), &s) == surfaces_.end()) surfaces_.push_back(&s);
}

// Unlike adding, this acts at once: the rest is rebuilt, or the mesh cleared with the last
// surface.
void NavMesh::RemoveSurface(NavMeshSurface& s) {
    std::erase(surfaces_, &s);
    if (surfaces_.empty())
        Clear();
    else
        Build();
}

void NavMesh::AddObstacle(NavMeshObstacle& o) {
    for (const auto& r : obstacles_)
        if (r.get() == &o) return;
    obstacles_.emplace_back(&o);
    flagsDirty_ = true;
}

// The cut stays in the tiles, but with the obstacle off the list the next pass over the flags
// opens its polygons. References to destroyed obstacles go too.
void NavMesh::RemoveObstacle(NavMeshObstacle& o) {
    std::erase_if(obstacles_, [&o](const Ref<NavMeshObstacle>& r) { return !r || r.get() == &o; });
    flagsDirty_ = true;
}

void NavMesh::SeparateOverlaps() {
    // Detour averages the pushes of all neighbours, so a crowd pressing in from every side squeezes
    // together; here every overlapping pair is pushed apart on its own.
    constexpr int kIterations = 1;
    bool moved = false;
    for (int iter = 0; iter < kIterations; ++iter) {
        for (NavMeshAgent* a : agents_) {
            if (a->slot_ < 0) continue;
            dtCrowdAgent* ag = crowd_->getEditableAgent(a->slot_);
            if (ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
            for (int i = 0; i < ag->nneis; ++i) {
                const int other = ag->neis[i].idx;
                dtCrowdAgent* nb = crowd_->getEditableAgent(other);
                NavMeshAgent* nbAgent = crowdSlots_[static_cast<std::size_t>(other)];
                const bool nbAsleep = nbAgent && nbAgent->asleep_;
                // Sleeping agents are not in the walking state, so they are let through by their
                // own flag.
                if (!nb->active || (nb->state != DT_CROWDAGENT_STATE_WALKING && !nbAsleep)) continue;
                const float reach = ag->params.radius + nb->params.radius;
                float dx = nb->npos[0] - ag->npos[0], dz = nb->npos[2] - ag->npos[2];
                float dist = std::sqrt(dx * dx + dz * dz);
                // Wakes a little before contact: two radii of 0.5 make a reach of 1, and the
                // sleeper stirs below 1.1.
                if (nbAsleep && dist < reach * kTouching) Wake(*nbAgent);  // pressed on: it gives way again
                if (dist >= reach) continue;
                if (dist < 1e-4f) {
                    // On top of each other: part them along a direction both sides agree on.
                    const int lo = std::min(a->slot_, other), hi = std::max(a->slot_, other);
                    // With no distance there is no direction to push in, so one is made from the
                    // two slots, the same whichever agent comes first. Slots 2 and 5 give 146 +
                    // 755 = 901, or 181 degrees; the lower slot takes it as it is and the higher
                    // one reversed.
                    const float angle = static_cast<float>((lo * 73 + hi * 151) % 360) * 0.0174533f;
                    dx = std::cos(angle) * (a->slot_ == lo ? 1.f : -1.f);
                    dz = std::sin(angle) * (a->slot_ == lo ? 1.f : -1.f);
                    dist = 1.f;
                    const float push = reach * 0.25f;
                    ag->npos[0] -= dx * push;
                    ag->npos[2] -= dz * push;
                    nb->npos[0] += dx * push;
                    nb->npos[2] += dz * push;
                } else {
                    // Each side of a pair usually sees the other, so each moves a quarter.
                    const float push = (reach - dist) * 0.25f / dist;
                    // dx and dz still have the length dist, which push divides out. Radii of 0.5
                    // at 0.8 apart overlap by 0.2, so each moves 0.05 and the gap becomes 0.9;
                    // when the other agent's turn comes, it becomes 0.95.
                    ag->npos[0] -= dx * push;
                    ag->npos[2] -= dz * push;
                    nb->npos[0] += dx * push;
                    nb->npos[2] += dz * push;
                }
                moved = true;
            }
        }
    }
    if (!moved) return;
    for (NavMeshAgent* a : agents_) {
        if (a->slot_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(a->slot_);
        if (ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        // The corridor still holds the position from before the pushes, so a difference shows who
        // was moved. Moving along the corridor then stops at the edges of the mesh.
        const float* corridorAt = ag->corridor.getPos();
        if (corridorAt[0] == ag->npos[0] && corridorAt[2] == ag->npos[2]) continue;
        // Pushed: keep to the mesh.
        if (ag->corridor.movePosition(ag->npos, query_, filter_.get())) dtVcopy(ag->npos, ag->corridor.getPos());
    }
}

void NavMesh::OnUpdate(float dt) {
    // Obstacles and flags come before the crowd step, so that agents plan on the ground as it is
    // now. They are handled even when dt is 0.
    CheckObstacles(dt);
    if (flagsDirty_) ApplyObstacleFlags();
    if (!crowd_ || dt <= 0) return;
    ++steps_;
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i];
        if (a->slot_ < 0) Place(*a);  // off the mesh so far: try again where it stands now
        if (a->slot_ >= 0) a->BeforeCrowdStep(*this);
    }
    crowd_->update(dt, nullptr);
    // After the step, because it works on the positions and neighbour lists that the step has just
    // left, and before the transforms are written, so the pushes show in the same frame.
    SeparateOverlaps();
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0 && !a->asleep_) a->WriteTransform(*this, dt);
    LetRest();
}

void NavMesh::LetRest() {
    // Two frames without moving, nothing wanted and nobody within reach.
    constexpr int kStillFrames = 2;
    constexpr float kStill = 1e-6f;
    for (NavMeshAgent* a : agents_) {
        if (a->slot_ < 0 || a->asleep_ || a->stillFrames_ < kStillFrames) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a->slot_);
        if (ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        const unsigned char target = ag->targetState;
        const bool idle = target == DT_CROWDAGENT_TARGET_NONE || target == DT_CROWDAGENT_TARGET_FAILED;
        // Resting means having no target or a failed one. An agent with a valid target counts as
        // well when its top speed is zero, as it cannot go there.
        if (!idle && !(target == DT_CROWDAGENT_TARGET_VALID && ag->params.maxSpeed <= 0)) continue;
        // Squared lengths, so the limit stands for a speed of 0.001. The wanted velocities are
        // tested too, or an agent about to set off would be put to sleep.
        if (dtVlenSqr(ag->vel) > kStill || dtVlenSqr(ag->nvel) > kStill || dtVlenSqr(ag->dvel) > kStill) continue;
        bool pressed = false;
        for (int i = 0; i < ag->nneis && !pressed; ++i) {
            const dtCrowdAgent* nb = crowd_->getAgent(ag->neis[i].idx);
            const float reach = ag->params.radius + nb->params.radius;
            // Squares are compared to spare the root. The factor is the one SeparateOverlaps wakes
            // at, so an agent is not put to sleep only to be woken by the same neighbour.
            pressed = dtVdist2DSqr(ag->npos, nb->npos) < reach * reach * kTouching * kTouching;
        }
        if (!pressed) Sleep(*a);
    }
}

void NavMesh::Sleep(NavMeshAgent& a) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.slot_);
    // Detour steps only walking agents but keeps every active one in its grid, so the others still
    // steer round it and collide with it.
    ag->state = DT_CROWDAGENT_STATE_OFFMESH;
    // Neighbours read these velocities when they steer, so an old one would make them dodge a
    // movement that is over.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->disp, 0, 0, 0);
    a.asleep_ = true;
}

void NavMesh::Wake(NavMeshAgent& a) {
    if (!a.asleep_) return;
    a.asleep_ = false;
    // The count starts again, so a woken agent has to stand still for the full number of frames
    // before it may sleep.
    a.stillFrames_ = 0;
    if (crowd_ && a.slot_ >= 0) crowd_->getEditableAgent(a.slot_)->state = DT_CROWDAGENT_STATE_WALKING;
}

void NavMesh::WakeAll() {
    for (NavMeshAgent* a : agents_) Wake(*a);
}

}  // namespace engine
