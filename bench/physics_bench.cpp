// Physics costs: a fixed step of many dynamic bodies through our world beside a plain Bullet world of the
// same scene, stepped in the same run, in turns (a sparse grid dropped on the floor, and towers that stand
// and keep their contacts); and ray casts per second.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <time.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsModule.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kMeasuredSteps = 150;  // the drop, the landing and the settling (sleep follows later)

struct Placement {
    Vector3 at;
    bool box;
};
using Layout = std::vector<Placement>;

// n bodies of 1 m, boxes and spheres in turn, on a grid 2 m apart and 2.5 m above a 100 m floor.
Layout Grid(int n) {
    Layout out;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i % side) - side * 0.5f) * 2.f;
        const float z = (static_cast<float>(i / side) - side * 0.5f) * 2.f;
        out.push_back({Vector3(x, 3.f, z), i % 2 == 0});
    }
    return out;
}

// Towers of nine 1 m boxes with a ball on top, 1 cm apart so that they settle onto each other, the
// towers 1.5 m apart: every body keeps its contacts, and the towers fall asleep where they stand.
constexpr int kTowerHeight = 10;
Layout Towers(int n) {
    Layout out;
    const int towers = (n + kTowerHeight - 1) / kTowerHeight;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(towers))));
    for (int i = 0; i < n; ++i) {
        const int tower = i / kTowerHeight, level = i % kTowerHeight;
        const float x = (static_cast<float>(tower % side) - side * 0.5f) * 1.5f;
        const float z = (static_cast<float>(tower / side) - side * 0.5f) * 1.5f;
        const bool box = level < kTowerHeight - 1 && i < n - 1;
        out.push_back({Vector3(x, 0.51f + static_cast<float>(level) * 1.01f, z), box});
    }
    return out;
}

struct OurScene {
    explicit OurScene(const Layout& layout) {
        Log::SetConsole(false);
        engine = std::make_unique<Engine>();
        SceneTable::Register(1, "Drop", [&layout](Scene&) {
            auto* floor = GameObject::Create("Floor");
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
            for (const auto& [at, box] : layout) {
                auto* go = GameObject::Create(box ? "Box" : "Ball");
                go->transform()->SetPosition(at);
                if (box)
                    go->AddComponent<BoxCollider>();
                else
                    go->AddComponent<SphereCollider>();
                go->AddComponent<Rigidbody>();
            }
        });
        SceneManager::LoadScene(1);
        Physics::SyncTransforms();
    }
    ~OurScene() {
        engine.reset();
        SceneTable::Clear();
        Log::SetConsole(true);
    }
    void Step() { engine->Frame(kStep); }
    std::unique_ptr<Engine> engine;
};

// The same scene written straight against Bullet, tuned as our world tunes it (sleep thresholds,
// friction and damping) and reading every awake body's pose back after each step.
struct PlainScene {
    explicit PlainScene(const Layout& layout)
        : dispatcher(&config),
          world(&dispatcher, &broadphase, &solver, &config),
          floorShape(btVector3(50, 0.5f, 50)),
          boxShape(btVector3(0.5f, 0.5f, 0.5f)),
          sphereShape(0.5f) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        const float friction = std::sqrt(0.6f);  // Bullet multiplies; our world averages 0.6 and 0.6
        floor = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        floor->setFriction(friction);
        world.addRigidBody(floor.get());
        const float angularDamping = 1.f - std::pow(1.f / (1.f + 0.05f * kStep), 1.f / kStep);
        for (const auto& [at, box] : layout) {
            btCollisionShape* shape = box ? static_cast<btCollisionShape*>(&boxShape) : &sphereShape;
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape, inertia));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setFriction(friction);
            body->setDamping(0, angularDamping);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        poses.resize(bodies.size());
    }
    ~PlainScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeRigidBody(floor.get());
    }
    void Step() {
        world.stepSimulation(kStep, 0);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape floorShape;
    btBoxShape boxShape;
    btSphereShape sphereShape;
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> poses;
};

// CPU time of this thread, so that other work on a loaded machine does not land on either side.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Ours over plain, step by step in turns, so both see the same machine state.
void StepBesidePlain(benchmark::State& state, const Layout& layout, int measuredSteps) {
    double ours = 0, plain = 0;
    int steps = 0;
    for (auto _ : state) {
        OurScene a(layout);
        PlainScene b(layout);
        for (int i = 0; i < measuredSteps; ++i) {
            const double t0 = ThreadSeconds();
            if (i % 2) {
                b.Step();
                const double t1 = ThreadSeconds();
                a.Step();
                const double t2 = ThreadSeconds();
                plain += t1 - t0;
                ours += t2 - t1;
            } else {
                a.Step();
                const double t1 = ThreadSeconds();
                b.Step();
                const double t2 = ThreadSeconds();
                ours += t1 - t0;
                plain += t2 - t1;
            }
        }
        steps += measuredSteps;
    }
    state.counters["ours_ms_per_step"] = ours / steps * 1e3;
    state.counters["plain_ms_per_step"] = plain / steps * 1e3;
    state.counters["ratio"] = ours / plain;
}

void BM_StepBesidePlainBullet(benchmark::State& state) {
    StepBesidePlain(state, Grid(static_cast<int>(state.range(0))), kMeasuredSteps);
}
BENCHMARK(BM_StepBesidePlainBullet)->Arg(100)->Arg(500)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The towers settle, stand with every contact kept, then fall asleep.
constexpr int kStackedSteps = 250;
void BM_StackedBesidePlainBullet(benchmark::State& state) {
    StepBesidePlain(state, Towers(static_cast<int>(state.range(0))), kStackedSteps);
}
BENCHMARK(BM_StackedBesidePlainBullet)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Rays straight down onto the settled pile, each from a random point above it.
void BM_RaycastsPerSecond(benchmark::State& state) {
    OurScene scene(Grid(1000));
    for (int i = 0; i < 100; ++i) scene.Step();
    Random::InitState(1);
    std::vector<Vector3> origins;
    for (int i = 0; i < 4096; ++i) origins.emplace_back(Random::Range(-32.f, 32.f), 10.f, Random::Range(-32.f, 32.f));
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += Physics::Raycast(origins[i++ & 4095], {0, -1, 0}, 20.f).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastsPerSecond);

}  // namespace

BENCHMARK_MAIN();
