// Navigation costs: one frame of a crowd of agents through our agents beside a plain Detour crowd of the
// same agents on the same mesh, stepped in the same run.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 60.f;
// At 1/60 s each, 240 frames make 4 simulated seconds per iteration; at a top speed of 3.5 m/s an
// agent covers at most 14 m of its walk in that time.
constexpr int kMeasuredFrames = 240;

struct Walk {
    Vector3 from, to;
};

// n agents on a grid 2.5 m apart over a 100 m floor, each bound for a random point of the floor.
std::vector<Walk> Walks(int n) {
    // The fixed seed gives the same targets on each call, so runs can be compared.
    Random::InitState(3);
    std::vector<Walk> out;
    // The side is rounded up so the square grid has room for all n. 1000 agents give a side of 32,
    // and positions from (0 - 16) * 2.5 = -40 to (31 - 16) * 2.5 = 37.5, inside the floor's 50 m
    // half width.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        const Vector3 from((static_cast<float>(i % side) - side * 0.5f) * 2.5f, 0,
                           (static_cast<float>(i / side) - side * 0.5f) * 2.5f);
        // Braces evaluate left to right, so x is drawn before z and the same seed gives the same
        // targets whatever the compiler.
        out.push_back({from, {Random::Range(-45.f, 45.f), 0, Random::Range(-45.f, 45.f)}});
    }
    return out;
}

struct OurCrowd {
    // The scene builder holds walks by reference, so the vector must outlive any load of scene 1.
    // The agents exist only once the scene is loaded, which is why destinations are set
    // afterwards.
    explicit OurCrowd(const std::vector<Walk>& walks) {
        Log::SetConsole(false);
        engine = std::make_unique<Engine>();
        SceneTable::Register(1, "Field", [&walks](Scene&) {
            auto* level = GameObject::Create("Level");
            auto* floor = GameObject::Create("Floor", level->transform());
            // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0, the height of the
            // walks.
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
            level->AddComponent<NavMeshSurface>();
            for (const Walk& w : walks) {
                auto* go = GameObject::Create("Agent");
                go->transform()->SetPosition(w.from);
                go->AddComponent<NavMeshAgent>();
            }
        });
        SceneManager::LoadScene(1);
        std::size_t i = 0;
        // Pairs agents with walks by position in the search result, so both crowds get the same
        // from and to pairs only if agents come back in creation order.
        for (NavMeshAgent* a : Object::FindObjectsOfType<NavMeshAgent>()) a->SetDestination(walks[i++].to);
    }
    // The engine goes first, then the table with the builder and its reference to walks; the
    // console returns last so that teardown logs stay off it.
    ~OurCrowd() {
        engine.reset();
        SceneTable::Clear();
        Log::SetConsole(true);
    }
    void Frame() { engine->Frame(kFrame); }
    NavMesh& mesh() { return engine->Service<NavMesh>(); }
    std::unique_ptr<Engine> engine;
};

// The same agents as a Detour crowd of its own on the same mesh, set up as our agents set theirs up.
struct PlainCrowd {
    // Borrows the mesh and never frees it: the owner must outlive this crowd. Capacity equals the
    // number of walks, and 0.5 is the largest agent radius the crowd accepts, the same as
    // ap.radius below.
    PlainCrowd(dtNavMesh* mesh, const std::vector<Walk>& walks) : crowd(dtAllocCrowd()), query(dtAllocNavMeshQuery()) {
        query->init(mesh, 2048);
        crowd->init(static_cast<int>(walks.size()), 0.5f, mesh);
        // Must follow init, which fills the slots with defaults; the loop changes four fields and
        // keeps the rest of slot 0.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
        for (int i = 0; i < 4; ++i) {
            p.velBias = 0.5f;
            p.adaptiveDivs = divs[i];
            p.adaptiveRings = rings[i];
            p.adaptiveDepth = depth[i];
            crowd->setObstacleAvoidanceParams(i, &p);
        }
        dtQueryFilter* filter = crowd->getEditableFilter(0);
        // A polygon passes if it has bit 1 and lacks bit 2: flags of 1 pass, flags of 3 do not.
        filter->setIncludeFlags(1);
        filter->setExcludeFlags(2);
        // Zeroing leaves queryFilterType at 0, which selects the filter edited above.
        dtCrowdAgentParams ap{};
        ap.radius = 0.5f;
        ap.height = 2.f;
        ap.maxAcceleration = 8.f;
        ap.maxSpeed = 3.5f;
        // Agents start 2.5 m apart, beyond this range, so they begin to steer around each other
        // only when their walks bring them closer.
        ap.collisionQueryRange = 1.5f;
        ap.pathOptimizationRange = 15.f;
        ap.separationWeight = 2.f;
        ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
        // Selects slot 1 from the loop above: 5 divisions, 2 rings, depth 2.
        ap.obstacleAvoidanceType = 1;
        const float ext[3] = {2, 2, 2};
        for (const Walk& w : walks) {
            const int idx = crowd->addAgent(&w.from.x, &ap);
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(&w.to.x, ext, filter, &ref, nearest);
            // A failed add gives -1, and a target with no polygon in the search box leaves ref at
            // 0 with nearest not to be used; either way no move is requested.
            if (idx >= 0 && ref) crowd->requestMoveTarget(idx, ref, nearest);
        }
    }
    ~PlainCrowd() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }
    void Frame() { crowd->update(kFrame, nullptr); }
    dtCrowd* crowd;
    dtNavMeshQuery* query;
};

void BM_CrowdFrameBesidePlainDetour(benchmark::State& state) {
    const auto walks = Walks(static_cast<int>(state.range(0)));
    double ours = 0, plain = 0;
    int frames = 0;
    for (auto _ : state) {
        OurCrowd a(walks);
        // Declared after a, so it is destroyed first, while the engine that owns the mesh still
        // lives.
        PlainCrowd b(a.mesh().detourMesh(), walks);
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto t0 = Clock::now();
            // The side that goes first changes each frame, so that neither gains from always
            // running second on warm caches. The middle time stamp ends one measurement and starts
            // the other.
            if (i % 2) {
                b.Frame();
                const auto t1 = Clock::now();
                a.Frame();
                const auto t2 = Clock::now();
                plain += std::chrono::duration<double>(t1 - t0).count();
                ours += std::chrono::duration<double>(t2 - t1).count();
            } else {
                a.Frame();
                const auto t1 = Clock::now();
                b.Frame();
                const auto t2 = Clock::now();
                ours += std::chrono::duration<double>(t1 - t0).count();
                plain += std::chrono::duration<double>(t2 - t1).count();
            }
        }
        frames += kMeasuredFrames;
    }
    // Building both crowds falls inside the benchmark's own iteration time but outside these sums,
    // so the counters are the figures to compare. A ratio above 1 means ours took longer.
    state.counters["ours_ms_per_frame"] = ours / frames * 1e3;
    state.counters["plain_ms_per_frame"] = plain / frames * 1e3;
    state.counters["ratio"] = ours / plain;
}
BENCHMARK(BM_CrowdFrameBesidePlainDetour)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Building the mesh of a 100 m floor with a few hundred boxes on it.
void BM_BuildMesh(benchmark::State& state) {
    Log::SetConsole(false);
    auto engine = std::make_unique<Engine>();
    SceneTable::Register(1, "Field", [](Scene&) {
        auto* level = GameObject::Create("Level");
        auto* floor = GameObject::Create("Floor", level->transform());
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        Random::InitState(5);
        for (int i = 0; i < 300; ++i) {
            auto* box = GameObject::Create("Box", level->transform());
            // Centres stay within 48 m of the middle, which leaves 2 m to the floor's edge.
            box->transform()->SetPosition({Random::Range(-48.f, 48.f), 0.5f, Random::Range(-48.f, 48.f)});
            box->AddComponent<BoxCollider>();
        }
        level->AddComponent<NavMeshSurface>()->SetBuildOnAwake(false);
    });
    SceneManager::LoadScene(1);
    NavMesh& mesh = engine->Service<NavMesh>();
    // Each iteration builds again from the same unchanged scene; the counters below describe the
    // last build.
    for (auto _ : state) mesh.Build();
    state.counters["tiles"] = mesh.tileCount();
    state.counters["polygons"] = mesh.polygonCount();
    // The mesh reference belongs to the engine, so the counters have to be read before this.
    engine.reset();
    SceneTable::Clear();
    Log::SetConsole(true);
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
