/*
 * Bakes small levels made of box colliders into a navigation mesh, then checks what agents,
 * obstacles and position queries do on it. The order matters: boxes and obstacles are placed
 * first, Bake adds the surface that builds the mesh, and agents, where a test has them, are
 * created after that and driven by Step. Collider changes made later reach the mesh through
 * UpdateNavMesh, or through BeginUpdateNavMesh followed by CommitNavMesh, while obstacles act on
 * it during steps with no call to the surface. Expected positions allow for an agent radius of
 * 0.5, so the mesh on a floor 10 wide ends near 4.5, not 5.
 */
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {
namespace {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vector3;

class NavigationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scene's builder adds nothing, so each test has to make its own level.
        LoadScene([](engine::Scene&) {});
    }

    // A level: a floor with its top at y = 0 and whatever boxes the test adds under the returned root.
    GameObject* Level(float width = 30, float depth = 30) {
        // The floor is centred on the origin, so a width of 30 runs from x = -15 to 15.
        // Coordinates in the tests have to be read against these half extents.
        GameObject* root = GameObject::Create("Level");
        Solid(root, "Floor", {0, -0.5f, 0}, {width, 1, depth});
        return root;
    }
    // The box is centred on the given point: a wall 2 high that stands on the floor needs y = 1,
    // and a floor 1 thick with its top at 0 needs y = -0.5.
    static GameObject* Solid(GameObject* parent, const std::string& name, const Vector3& at, const Vector3& size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // Adding the component is what builds the mesh, so the level's boxes must already be under the
    // root. Obstacles count even when they are not below it: the doors and crates made at the top
    // level still cut the mesh.
    static engine::NavMeshSurface* Bake(GameObject* root) { return root->AddComponent<engine::NavMeshSurface>(); }
    // The position is set before the component is added, so the agent joins the mesh where the
    // test wants it and not at the origin.
    static NavMeshAgent* Agent(const std::string& name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    NavMesh& mesh() { return engine::Engine::Get().Service<NavMesh>(); }

    // The arrival test the game uses: path found, within the stopping distance, and no path or nearly still.
    static bool Arrived(const NavMeshAgent& a) {
        // The pending check comes first because a path still being searched for has no usable
        // distance yet. The speed limit is on the square: 0.5 means about 0.7 units per second,
        // which avoids a square root.
        return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance() &&
               (!a.hasPath() || glm::dot(a.velocity(), a.velocity()) <= 0.5f);
    }
    // Arrival is tested only after a step, so being there beforehand does not count without one.
    // The time is cut down to whole frames, and a time shorter than one frame returns false
    // without stepping.
    bool StepUntilArrived(const NavMeshAgent& a, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameDt); ++i) {
            Step();
            if (Arrived(a)) return true;
        }
        return false;
    }
};

TEST_F(NavigationTest, AgentWalksRoundAWallAndStopsWithinItsStoppingDistance) {
    GameObject* level = Level();
    // The wall covers z = -12 to 8 on a floor that reaches from -15 to 15. It can be passed at
    // both ends, but the end at 8 is nearer to a line along z = 0.
    Solid(level, "Wall", {0, 1, -2}, {1, 2, 20});
    Bake(level);
    ASSERT_TRUE(mesh().built());
    NavMeshAgent* agent = Agent("Runner", {-8, 0, 0});
    agent->SetStoppingDistance(0.5f);
    const Vector3 goal(8, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    // SetDestination only asks for the path; the search is done in the following step. Until then
    // the remaining distance is infinite, so that a plain comparison with the stopping distance
    // cannot pass too early.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), NavMeshAgent::kInfinity);
    Step();
    ASSERT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::Complete);
    // The straight line is 16 long. Round the corner near z = 8.5 each leg is about 11.3, which
    // with the wall's thickness gives nearly 24, so 20 tells the two apart.
    EXPECT_GT(agent->remainingDistance(), 20.f);  // round the wall's end at z = 8, not straight through

    float deepestZ = 0;
    bool arrived = false;
    // At 60 steps a second this allows twenty seconds, and it ends early on arrival so that the
    // checks below see the agent soon after it got there.
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        Step();
        deepestZ = std::max(deepestZ, agent->transform()->position().z);
        arrived = Arrived(*agent);
    }
    ASSERT_TRUE(arrived);
    // Arrived accepts an agent that still moves a little, so it gets another second to settle
    // before its resting place is measured.
    StepSeconds(1);
    const float d = glm::distance(agent->transform()->position(), goal);
    EXPECT_LE(d, 0.5f + 0.1f);
    // The lower limit shows that the agent halts short of the goal because of its stopping
    // distance and does not walk on to the point itself.
    EXPECT_GE(d, 0.3f);
    EXPECT_GT(deepestZ, 8.f);
    EXPECT_LT(glm::length(agent->velocity()), 0.1f);
}

// The distance is measured in three dimensions from the asked point. From (2, 1, 3) the nearest
// mesh point is straight below, 1 away; the looser tolerance on y allows for the mesh's height
// sampling.
TEST_F(NavigationTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    GameObject* level = Level(10, 10);
    Bake(level);
    auto hit = NavMesh::SamplePosition({2, 1, 3}, 2);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.x, 2.f, 0.05f);
    EXPECT_NEAR(hit->position.y, 0.f, 0.15f);
    EXPECT_NEAR(hit->position.z, 3.f, 0.05f);
    EXPECT_NEAR(hit->distance, 1.f, 0.15f);
    // Off the floor's edge (the mesh stops a radius short of it).
    hit = NavMesh::SamplePosition({6, 0, 0}, 2);
    // From x = 6 the mesh edge at 4.5 is 1.5 away and within reach of 2.
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.x, 4.5f, 0.2f);
    // Both queries are out of reach: x = 9 lies 4.5 from the mesh edge, and the second point hangs
    // 5 above the floor.
    EXPECT_FALSE(NavMesh::SamplePosition({9, 0, 0}, 2));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, 2));
}

// The agent is first given a path and let walk, so that there is something to drop. The warp
// target floats at y = 0.3 and the agent must land on the mesh near 0.
TEST_F(NavigationTest, WarpMovesTheAgentAtOnceAndDropsItsPath) {
    Bake(Level());
    NavMeshAgent* agent = Agent("Agent", {0, 0, 0});
    agent->SetDestination({10, 0, 10});
    Step(10);
    ASSERT_TRUE(agent->hasPath());
    ASSERT_TRUE(agent->Warp({-5, 0.3f, 4}));
    EXPECT_NEAR(agent->transform()->position().x, -5.f, 0.05f);
    EXPECT_NEAR(agent->transform()->position().z, 4.f, 0.05f);
    EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    Step(10);
    // Ten more steps show that nothing of the old path pulls the agent away from where it was put.
    EXPECT_NEAR(agent->transform()->position().x, -5.f, 0.05f);
    // The floor ends at x = 15, so there is no mesh near 100 and the warp is refused.
    EXPECT_FALSE(agent->Warp({100, 0, 0}));
}

TEST_F(NavigationTest, MoveSlidesAlongTheMeshAndStopsAtItsEdge) {
    GameObject* level = Level(10, 10);
    Solid(level, "Step", {3, 0.1f, 0}, {4, 0.2f, 10});  // a low platform the agent walks up on
    Bake(level);
    NavMeshAgent* agent = Agent("Player", {-2, 0, 0});
    // Eighty moves of 0.1 add up to 8, which would take the agent from x = -2 to 6. That is past
    // the mesh edge at 4.5, so the surplus must be swallowed there.
    for (int i = 0; i < 80; ++i) {
        agent->Move({0.1f, 0, 0});
        Step();
    }
    const Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 4.5f, 0.2f);  // the floor's edge less the agent radius
    EXPECT_NEAR(p.y, 0.2f, 0.1f);  // on the platform's top, within the mesh's height sampling
    agent->Move({0, 0, -20});
    // No step comes between the move and this check: Move shifts the transform at once, and the 20
    // units asked for are cut off at the edge in z.
    EXPECT_NEAR(agent->transform()->position().z, -4.5f, 0.2f);
}

TEST_F(NavigationTest, PathStatusTellsPartialAndInvalidPaths) {
    GameObject* level = Level(10, 10);
    // The island covers x = 17 to 23 while the floor ends at 5. It has mesh of its own, but no way
    // leads to it.
    Solid(level, "Island", {20, -0.5f, 0}, {6, 1, 6});
    Bake(level);
    NavMeshAgent* agent = Agent("Agent", {0, 0, 0});
    // The goal lies on the mesh, so the call succeeds; that it cannot be reached shows only in the
    // status once the path has been searched for.
    ASSERT_TRUE(agent->SetDestination({20, 0, 0}));
    Step(5);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::Partial);
    // There is no mesh near x = 60, so here the call itself fails. It also takes away the partial
    // path the agent still had.
    EXPECT_FALSE(agent->SetDestination({60, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::Invalid);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, SettingsSurviveDisableAndEnablingPlacesTheAgentAgain) {
    Bake(Level());
    NavMeshAgent* agent = Agent("Agent", {0, 0, 0});
    agent->SetSpeed(7);
    // A disabled agent leaves the mesh and refuses destinations, but its speed is kept. The
    // transform can be moved freely meanwhile, and enabling places the agent from that new
    // position.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    agent->transform()->SetPosition({-6, 0, -6});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FLOAT_EQ(agent->speed(), 7.f);
    EXPECT_NEAR(agent->nextPosition().x, -6.f, 0.05f);
    // Without auto braking the agent holds its full speed. The goal is 12 away, so after one
    // second at 7 a second it is still on its way when the speed is read.
    agent->SetAutoBraking(false);
    agent->SetDestination({6, 0, -6});
    StepSeconds(1);
    EXPECT_NEAR(glm::length(agent->velocity()), 7.f, 0.2f);
    // Stopping halts the agent but keeps its path, so clearing the flag is enough to walk on
    // without a new SetDestination.
    agent->SetStopped(true);
    StepSeconds(2);
    EXPECT_LT(glm::length(agent->velocity()), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetStopped(false);
    EXPECT_TRUE(StepUntilArrived(*agent, 5));
}

// Game code may set the goal each frame. If each call began a new search, the agent would be
// pending in all 60 frames; at most two are allowed, and it must have covered more than 2 units in
// that second.
TEST_F(NavigationTest, SettingTheSameDestinationEveryFrameKeepsThePath) {
    Bake(Level());
    NavMeshAgent* agent = Agent("Agent", {-10, 0, 0});
    int pendingFrames = 0;
    for (int i = 0; i < 60; ++i) {
        agent->SetDestination({10, 0, 0});
        if (agent->pathPending()) ++pendingFrames;
        Step();
    }
    EXPECT_LE(pendingFrames, 2);
    EXPECT_GT(agent->transform()->position().x, -8.f);
}

TEST_F(NavigationTest, CrowdOf200ConvergingOnAPointDoesNotOverlap) {
    Bake(Level(80, 80));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        const float a = 2.f * 3.14159265f * static_cast<float>(i) / 200.f;
        // The agents start on three rings of radius 20, 23 and 26, 1.8 degrees apart. The closest
        // two are i = 198 and i = 0, both on the inner ring and about 1.26 apart, so no pair
        // overlaps at the start.
        const float r = 20.f + static_cast<float>(i % 3) * 3.f;
        NavMeshAgent* agent = Agent("A" + std::to_string(i), {r * std::cos(a), 0, r * std::sin(a)});
        agent->SetStoppingDistance(1.f);
        agent->SetDestination({0, 0, 0});
        agents.push_back(agent);
    }
    StepSeconds(25);
    float closest = 1e9f, nearestToGoal = 1e9f;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Vector3 p = agents[i]->transform()->position();
        // Heights are left out here and in the pair distances below, so that small differences in
        // y cannot make two agents look further apart than they are on the floor.
        nearestToGoal = std::min(nearestToGoal, glm::length(Vector3(p.x, 0, p.z)));
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            const Vector3 q = agents[j]->transform()->position();
            closest = std::min(closest, glm::length(Vector3(p.x - q.x, 0, p.z - q.z)));
        }
    }
    EXPECT_LT(nearestToGoal, 1.5f);
    // Two radii apart would be touching; a crowd pressing inwards may squeeze a little.
    EXPECT_GT(closest, 0.8f);
}

// An agent at rest is left out of the crowd's step: the others must still steer round it, and it must
// walk again when sent, unstopped or pressed on.
TEST_F(NavigationTest, AnAgentAtRestStillStandsInTheWayAndWalksWhenSentOrUnstopped) {
    Bake(Level());
    NavMeshAgent* still = Agent("Still", {0, 0, 0});
    still->SetStoppingDistance(0.3f);
    // Gives the agent time to come to rest, which is the state under test, before the other one
    // sets off.
    StepSeconds(0.5);
    // With z = 0.05 the straight line passes 0.025 from the standing agent, so without steering
    // the smallest gap would come out near zero.
    NavMeshAgent* runner = Agent("Runner", {-6, 0, 0.05f});
    runner->SetStoppingDistance(0.3f);
    ASSERT_TRUE(runner->SetDestination({6, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < static_cast<int>(10 / frameDt) && !Arrived(*runner); ++i) {
        Step();
        const Vector3 d = runner->transform()->position() - still->transform()->position();
        closest = std::min(closest, glm::length(Vector3(d.x, 0, d.z)));
    }
    EXPECT_TRUE(Arrived(*runner));
    EXPECT_GT(closest, 0.8f);  // two radii apart would be touching

    ASSERT_TRUE(still->SetDestination({0, 0, 8}));
    EXPECT_TRUE(StepUntilArrived(*still, 5));

    still->SetStopped(true);
    // A stopped agent still accepts a destination but stays put. It remains near z = 8 for the
    // second that follows and sets off only when the stop is lifted.
    ASSERT_TRUE(still->SetDestination({0, 0, -8}));
    StepSeconds(1);
    EXPECT_NEAR(still->transform()->position().z, 8.f, 0.3f);
    still->SetStopped(false);
    EXPECT_TRUE(StepUntilArrived(*still, 5));
    EXPECT_NEAR(still->transform()->position().z, -8.f, 0.5f);
}

TEST_F(NavigationTest, AnObstacleBlocksAGapUntilSwitchedOff) {
    GameObject* level = Level(20, 30);  // the walls leave room round their far ends
    Solid(level, "WallA", {0, 1, -6}, {1, 2, 8});
    Solid(level, "WallB", {0, 1, 6}, {1, 2, 8});
    // WallA covers z = -10 to -2 and WallB 2 to 10, so the door, 4 long about z = 0, fills the gap
    // between them exactly.
    GameObject* door = GameObject::Create("Door");
    door->transform()->SetPosition({0, 1, 0});
    door->AddComponent<engine::NavMeshObstacle>()->SetSize({1, 2, 4});
    Bake(level);
    // Counted with the door shut, so that the same number after opening shows the mesh's polygons
    // were left as they were.
    const int polygons = mesh().polygonCount();
    NavMeshAgent* agent = Agent("Agent", {-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    Step(3);
    EXPECT_GT(agent->remainingDistance(), 15.f);  // round a wall's end

    door->SetActive(false);
    // Asking for the same goal again keeps the path, so the old one has to be dropped first for
    // the agent to search again with the door's new state.
    agent->ResetPath();
    agent->SetDestination({5, 0, 0});
    Step(3);
    EXPECT_NEAR(agent->remainingDistance(), 10.f, 0.5f);  // through the doorway
    EXPECT_EQ(mesh().polygonCount(), polygons);  // opened by flags, not rebuilt
    door->SetActive(true);
    agent->ResetPath();
    agent->SetDestination({5, 0, 0});
    Step(3);
    EXPECT_GT(agent->remainingDistance(), 15.f);
}

TEST_F(NavigationTest, TilesRebuiltAfterGeometryTurns) {
    GameObject* level = GameObject::Create("Level");
    Solid(level, "Hub", {0, -0.5f, 0}, {4, 1, 4});
    GameObject* ring = GameObject::Create("Ring", level->transform());
    Solid(ring, "Arm", {8, -0.5f, 0}, {12, 1, 2});
    // The frame spans 28 in x but is only 0.2 deep, too narrow for an agent to stand on. It
    // therefore adds no mesh, and (10, 0, 0) stops being walkable once the arm has turned away,
    // though the frame still lies there.
    Solid(level, "Frame", {0, -0.5f, 0}, {28, 1, 0.2f});
    auto* surface = Bake(level);
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 10}, 0.5f));
    // Turning by -90 degrees about y carries the arm from x = 2 to 14 over to z = 2 to 14, and
    // with it the walkable spot from (10, 0, 0) to (0, 0, 10).
    ring->transform()->SetRotation(glm::angleAxis(glm::radians(-90.f), Vector3(0, 1, 0)));
    surface->UpdateNavMesh();
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 0}, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 10}, 0.5f));
}

TEST_F(NavigationTest, AnAgentLeftOffTheMeshStandsOnItAgainWhenItComesBack) {
    GameObject* level = GameObject::Create("Level");
    Solid(level, "Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* bridge = Solid(level, "Bridge", {10, -0.5f, 0}, {10, 1, 4});
    auto* surface = Bake(level);
    // The bridge covers x = 5 to 15, so the agent stands in its middle, 5.5 from the ground's
    // mesh. When the bridge goes there is nothing near enough to hold it.
    NavMeshAgent* agent = Agent("Walker", {10, 0, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    bridge->SetActive(false);
    surface->UpdateNavMesh();
    Step();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    bridge->SetActive(true);
    surface->UpdateNavMesh();
    // The agent is neither warped nor enabled again: it finds the returned mesh by itself and
    // takes destinations once more.
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({0, 0, 0}));
}

TEST_F(NavigationTest, AMovedObstacleCarvesWhereItNowStands) {
    GameObject* level = Level(20, 20);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({-5, 0.5f, 0});
    crate->AddComponent<engine::NavMeshObstacle>()->SetSize({2, 1, 2});
    Bake(level);
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 0}, 0.5f));
    // Pushed across over half a second: cut anew only once it has stood still for half a second.
    for (int i = 1; i <= 30; ++i) {
        crate->transform()->SetPosition({-5 + 10.f * i / 30.f, 0.5f, 0});
        Step();
    }
    // The crate already stands at x = 5, but its hole is still at the old place because it moved
    // until the last frame.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, 0.5f));
    // A little over the half second of standing still that the obstacle waits for before it cuts
    // again.
    StepSeconds(0.6);
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, 0.5f));
}

TEST_F(NavigationTest, ARingRebuiltPieceByPieceKeepsItsHubAndItsDoorwaysClosed) {
    // Walls at 0, 90, 180 and 270 degrees and a shut door at 45 on a carrier over a wide floor.
    GameObject* level = Level(40, 40);
    GameObject* ring = GameObject::Create("Ring", level->transform());
    // Angles run from +z towards +x: 0 degrees gives (0, 0, 12) and 90 gives (12, 0, 0). Turning
    // the ring by a positive angle about y therefore moves a piece to the larger angle.
    auto around = [](float degrees, float radius) {
        const float a = glm::radians(degrees);
        return Vector3(radius * std::sin(a), 0, radius * std::cos(a));
    };
    for (float a : {0.f, 90.f, 180.f, 270.f}) {
        GameObject* wall = Solid(ring, "Wall", around(a, 12) + Vector3(0, 1, 0), {4, 2, 1});
        wall->transform()->SetEulerAngles({0, a, 0});
    }
    GameObject* door = GameObject::Create("Door", ring->transform());
    door->transform()->SetPosition(around(45, 12) + Vector3(0, 1, 0));
    door->transform()->SetEulerAngles({0, 45, 0});
    door->AddComponent<engine::NavMeshObstacle>()->SetSize({4, 2, 1});
    auto* surface = Bake(level);
    // The reach of 0.3 is kept small on purpose of the check: a wall 1 thick plus the agent radius
    // clears 1 unit to each side of its middle, so a query there must not find the floor beside
    // it.
    auto walkable = [&](float degrees) { return NavMesh::SamplePosition(around(degrees, 12), 0.3f).has_value(); };
    EXPECT_FALSE(walkable(0));
    EXPECT_FALSE(walkable(45));
    EXPECT_TRUE(walkable(22.5f));

    // Detour changes a tile's reference when the tile is removed and another takes its slot, so
    // comparing references tells whether a tile was rebuilt even if its place is the same.
    auto tileAt = [&](const Vector3& p) {
        int tx = 0, ty = 0;
        mesh().detourMesh()->calcTileLoc(&p.x, &tx, &ty);
        return mesh().detourMesh()->getTileRefAt(tx, ty, 0);
    };
    const auto hub = tileAt({0, 0, 0});
    const auto underWall = tileAt(around(90, 12));
    ring->transform()->SetEulerAngles({0, 45, 0});
    std::vector<engine::NavMeshBounds> pieces;
    // Eight boxes 6 wide, one at each 45 degrees, cover the places the pieces leave as well as
    // those they reach. The boxes nearest the centre begin at about 5.5 in both x and z.
    for (float a = 0; a < 360; a += 45) pieces.push_back({around(a, 12) - Vector3(3), around(a, 12) + Vector3(3)});
    surface->UpdateNavMesh(pieces);

    EXPECT_EQ(tileAt({0, 0, 0}), hub) << "the hub lies under no piece";
    EXPECT_NE(tileAt(around(90, 12)), underWall);
    EXPECT_TRUE(walkable(0)) << "where a wall stood";
    EXPECT_FALSE(walkable(45)) << "where a wall now stands";
    EXPECT_FALSE(walkable(90)) << "the shut door, carried round";
    door->SetActive(false);
    // The door's change is checked after a step, with no call to the surface in between.
    Step();
    EXPECT_TRUE(walkable(90)) << "the open door";
    door->SetActive(true);
    Step();
    EXPECT_FALSE(walkable(90));
}

TEST_F(NavigationTest, TilesBuiltAheadForWhereTheRingWillStopGoInOnlyIfItStopsThere) {
    GameObject* level = Level(40, 40);
    GameObject* ring = GameObject::Create("Ring", level->transform());
    auto around = [](float degrees, float radius) {
        const float a = glm::radians(degrees);
        return Vector3(radius * std::sin(a), 0, radius * std::cos(a));
    };
    GameObject* wall = Solid(ring, "Wall", around(0, 12) + Vector3(0, 1, 0), {4, 2, 1});
    auto* surface = Bake(level);
    auto walkable = [&](float degrees) {
        return NavMesh::SamplePosition(around(degrees, 12), 0.3f).has_value();
    };
    std::vector<engine::NavMeshBounds> pieces;
    for (float a = 0; a < 360; a += 45)
        pieces.push_back({around(a, 12) - Vector3(3), around(a, 12) + Vector3(3)});
    // Built for the ring turned by 90 degrees, then put back where it stands.
    auto begin = [&] {
        ring->transform()->SetEulerAngles({0, 90, 0});
        const bool begun = surface->BeginUpdateNavMesh(pieces);
        ring->transform()->SetEulerAngles({0, 0, 0});
        return begun;
    };

    ASSERT_TRUE(begin());
    StepSeconds(0.2);
    EXPECT_FALSE(walkable(0)) << "the mesh keeps its tiles until they are put in";
    // The ring now really stands where the tiles were built for, which is what CommitNavMesh
    // demands.
    ring->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(surface->CommitNavMesh());
    EXPECT_TRUE(walkable(0));
    EXPECT_FALSE(walkable(90));
    EXPECT_FALSE(mesh().tilesPending());

    ring->transform()->SetEulerAngles({0, 0, 0});
    // Brings the mesh back in line with the ring at 0 degrees, so that the refused commit below
    // has a known state to leave untouched.
    surface->UpdateNavMesh(pieces);
    ASSERT_TRUE(begin());
    ring->transform()->SetEulerAngles({0, 45, 0});
    EXPECT_FALSE(surface->CommitNavMesh()) << "the ring stopped elsewhere";
    EXPECT_FALSE(walkable(0)) << "nothing put in";
    EXPECT_TRUE(walkable(90));

    ring->transform()->SetEulerAngles({0, 0, 0});
    // A refused commit does not stand in the way of a new build.
    ASSERT_TRUE(begin());
    wall->SetActive(false);
    // The ring is at the right angle this time, so only the wall that was switched off can make
    // the commit fail.
    ring->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(surface->CommitNavMesh()) << "the geometry changed since";
    ASSERT_TRUE(begin());
    // The surface sits on the level's root, so switching the level off disables it while a build
    // is still waiting.
    level->SetActive(false);
    EXPECT_FALSE(mesh().tilesPending()) << "dropped with the surface";
}

}  // namespace
}  // namespace fifteen::testing
