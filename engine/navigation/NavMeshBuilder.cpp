/*
 * Turns triangle geometry into square navigation tiles by running each one through Recast's voxel
 * steps and packing the result for Detour. Prepare comes first: it settles the cell sizes,
 * flattens the sources into shared arrays and sets the bounds, whose minimum corner is the origin
 * of the tile grid. KeepGrid, when used, must follow it, because Prepare overwrites those bounds.
 * BuildTile then only reads this state and takes the carve volumes as an argument, so one tile can
 * be rebuilt without touching the others.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Recast reports through a context; only its errors matter to us. A builder on a worker thread
// collects them for the main thread to log.
class RecastLog : public rcContext {
public:
    explicit RecastLog(std::vector<std::string>* errors) : rcContext(true), errors_(errors) {}

    void Report(std::string message) {
        if (errors_)
            errors_->push_back(std::move(message));
        else
            Log::Error("NavMesh: ", message);
    }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) Report(std::string(message, static_cast<std::size_t>(length)));
    }

private:
    std::vector<std::string>* errors_;
};

// Lets unique_ptr release Recast objects through their own free functions, so every early return
// in BuildTile cleans up the steps before it.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

// Needs at least one outline point. The outline is flat, so a point's y is world z here.
NavMeshBounds CarveVolume::bounds() const {
    NavMeshBounds b{{outline[0].x, minY, outline[0].y}, {outline[0].x, maxY, outline[0].y}};
    for (const Vector2& p : outline) b.Encapsulate(Vector3(p.x, minY, p.y));
    return b;
}

// The height range includes both ends. For the square (0,0), (2,0), (2,2), (0,2), the point x=1,
// z=1 gives a cross product of 2 at every edge and is inside; x=3, z=1 gives 2 at the first edge
// but -2 at the second, so it is outside.
bool CarveVolume::Contains(const Vector3& p) const {
    if (p.y < minY || p.y > maxY || outline.size() < 3) return false;
    // Inside a convex outline: on the same side of every edge.
    int sign = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        const float cross = (b.x - a.x) * (p.z - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // A point in line with an edge takes no side, so the border counts as inside. The first
        // nonzero sign sets the side, so either winding works.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

void NavMeshBuilder::Prepare(const NavMeshBuildSettings& settings, std::vector<NavMeshSource> sources) {
    settings_ = settings;
    // The limits on the agent come before the cell sizes, which are derived from them: a radius of
    // 0.6 gives cells 0.2 wide and 0.1 high.
    settings_.agentRadius = std::max(settings_.agentRadius, 0.01f);
    settings_.agentHeight = std::max(settings_.agentHeight, 0.1f);
    if (settings_.cellSize <= 0) settings_.cellSize = std::max(settings_.agentRadius / 3.f, 0.05f);
    if (settings_.cellHeight <= 0) settings_.cellHeight = settings_.cellSize * 0.5f;
    settings_.tileSize = std::clamp(settings_.tileSize, 16, 256);

    vertices_.clear();
    triangles_.clear();
    walkable_.clear();
    triangleBounds_.clear();
    bool any = false;
    for (const NavMeshSource& s : sources) {
        // Indices count from the start of their own source; base shifts them to where its vertices
        // begin in the shared array.
        const int base = static_cast<int>(vertices_.size() / 3);
        for (const Vector3& v : s.vertices) {
            vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
            if (!any) bounds_ = {v, v};
            bounds_.Encapsulate(v);
            any = true;
        }
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            // A triangle with an index out of range is dropped whole, before anything is pushed,
            // so triangles_, walkable_ and triangleBounds_ stay in step: triangle t owns indices
            // 3t to 3t+2.
            if (s.indices[i] >= s.vertices.size() || s.indices[i + 1] >= s.vertices.size() ||
                s.indices[i + 2] >= s.vertices.size())
                continue;
            const Vector3& a = s.vertices[s.indices[i]];
            NavMeshBounds tb{a, a};
            tb.Encapsulate(s.vertices[s.indices[i + 1]]);
            tb.Encapsulate(s.vertices[s.indices[i + 2]]);
            for (int k = 0; k < 3; ++k) triangles_.push_back(base + static_cast<int>(s.indices[i + static_cast<std::size_t>(k)]));
            walkable_.push_back(s.walkable ? 1 : 0);
            triangleBounds_.push_back(tb);
        }
    }
    if (!any) bounds_ = {};
    // Room above the highest floor for an agent to stand on it.
    bounds_.max.y += settings_.agentHeight;
}

// Tile coordinates count from bounds_.min, so x and z must match the earlier build exactly. Height
// has no part in the grid and may grow to take in new geometry.
void NavMeshBuilder::KeepGrid(const NavMeshBounds& grid) {
    bounds_.min = {grid.min.x, std::min(bounds_.min.y, grid.min.y), grid.min.z};
    bounds_.max = {grid.max.x, std::max(bounds_.max.y, grid.max.y), grid.max.z};
}

// Rounds up so that a partly filled last tile counts: 20 units with tiles of 6.4 give 4. Flat or
// empty bounds still give one tile.
void NavMeshBuilder::TileCount(int& width, int& height) const {
    const float tile = tileWorldSize();
    width = std::max(1, static_cast<int>(std::ceil((bounds_.max.x - bounds_.min.x) / tile)));
    height = std::max(1, static_cast<int>(std::ceil((bounds_.max.z - bounds_.min.z) / tile)));
}

// Not clamped: a point just below the minimum corner gives -1, and one past the far side gives an
// index beyond TileCount.
void NavMeshBuilder::TileAt(const Vector3& p, int& tx, int& ty) const {
    const float tile = tileWorldSize();
    tx = static_cast<int>(std::floor((p.x - bounds_.min.x) / tile));
    ty = static_cast<int>(std::floor((p.z - bounds_.min.z) / tile));
}

unsigned char* NavMeshBuilder::BuildTile(int tx, int ty, const std::vector<CarveVolume>& carves, int& size,
                                         std::vector<std::string>* errors) const {
    size = 0;
    const NavMeshBuildSettings& s = settings_;
    RecastLog ctx(errors);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants whole cells, so height and radius round up and climb rounds down, which never
    // favours the agent. With cells 0.2 wide and 0.1 high, a height of 1.85 becomes 19, a climb of
    // 0.45 becomes 4 and a radius of 0.5 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are given in square world units and divided by the area of a cell: 2 with cells of 0.5
    // makes 8 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The tile is built with a margin of its neighbours' geometry, so that erosion and regions
    // come out right at its edge. A radius of 3 cells gives a border of 6, and a tile of 64
    // becomes a field of 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tile = tileWorldSize();
    NavMeshBounds tb{{bounds_.min.x + tx * tile, bounds_.min.y, bounds_.min.z + ty * tile},
                     {bounds_.min.x + (tx + 1) * tile, bounds_.max.y, bounds_.min.z + (ty + 1) * tile}};
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = tb.min.x - border;
    cfg.bmin[1] = tb.min.y;
    cfg.bmin[2] = tb.min.z - border;
    cfg.bmax[0] = tb.max.x + border;
    cfg.bmax[1] = tb.max.y;
    cfg.bmax[2] = tb.max.z + border;
    const NavMeshBounds padded{{cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]}, {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]}};

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (std::size_t t = 0; t < triangleBounds_.size(); ++t) {
        if (!triangleBounds_[t].Overlaps(padded)) continue;
        tris.insert(tris.end(), triangles_.begin() + static_cast<std::ptrdiff_t>(3 * t),
                    triangles_.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
    }
    if (tris.empty()) return nullptr;
    const int triCount = static_cast<int>(tris.size() / 3);
    const int vertCount = static_cast<int>(vertices_.size() / 3);
    // Recast only marks the triangles that are flat enough and leaves the rest as they are, so all
    // start as not walkable.
    areas.assign(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices_.data(), vertCount, tris.data(), triCount,
                            areas.data());
    {
        // Blocking-only sources never become floor.
        std::size_t k = 0;
        // Repeats the overlap test that filled tris, in the same order, so that k finds each
        // triangle's entry in areas. The two tests must stay identical.
        for (std::size_t t = 0; t < triangleBounds_.size(); ++t)
            if (triangleBounds_[t].Overlaps(padded)) {
                if (!walkable_[t]) areas[k] = RC_NULL_AREA;
                ++k;
            }
    }

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&ctx, vertices_.data(), vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb))
        return nullptr;
    // The first filter adds walkable spans, such as kerbs within the climb, so it runs before the
    // two that take them away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // Marks the footprint as an area of its own instead of removing it. Regions do not cross area
    // borders, so polygons split along the outline and can later be switched by their flags. The
    // outline is used as given, with no agent radius added here.
    for (const CarveVolume& carve : carves) {
        if (!carve.bounds().Overlaps(padded)) continue;
        std::vector<float> outline;
        for (const Vector2& p : carve.outline) outline.insert(outline.end(), {p.x, 0.f, p.y});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve.outline.size()), carve.minY, carve.maxY,
                             kAreaObstacle, *chf);
    }
    // The regions are grown from this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    if (contours->nconts == 0) return nullptr;
    PolyMesh poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return nullptr;
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    if (poly->npolys == 0) return nullptr;
    // Ground under an obstacle starts out open like any other; closing it is left to whoever adds
    // the tile.
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = (poly->areas[i] == kAreaGround || poly->areas[i] == kAreaObstacle) ? kFlagWalk : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's size in world units, so these come from the settings and not from
    // the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    // Detour has no context to report through, so its failure is passed to the same log by hand.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        ctx.Report("could not make the data of tile " + std::to_string(tx) + ", " + std::to_string(ty));
        return nullptr;
    }
    return data;
}

}  // namespace engine
