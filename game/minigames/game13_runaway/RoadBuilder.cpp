/*
 * Builds the course in code: the road and its scenery, the hazards, and the final stretch with
 * castle, cameras and gathering points. Lengthwise places come from RunawayTuning as z values,
 * with x = 0 in the middle of the road and y = 0 at its surface. A hazard joins a collider tagged
 * Harmful to a frozen body, and a component such as Saw or Spiner moves it. BuildFinalRoad also
 * fills in the references and numbers that the FinalRoad component works with.
 */
#include "game/minigames/game13_runaway/RoadBuilder.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game13_runaway/CrowdBuilder.h"
#include "game/minigames/game13_runaway/EnemyFightForward.h"
#include "game/minigames/game13_runaway/EnemyJanitor.h"
#include "game/minigames/game13_runaway/FinalRoad.h"
#include "game/minigames/game13_runaway/JumpArea.h"
#include "game/minigames/game13_runaway/RunawayTuning.h"
#include "game/minigames/game13_runaway/Saw.h"
#include "game/minigames/game13_runaway/Spiner.h"

namespace Game13 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = RunawayTuning;

constexpr Color kAsphalt = Color::Hex(0x5B6270);
constexpr Color kStripe = Color::Hex(0xF4F1E8);
constexpr Color kGrass = Color::Hex(0x7CC35A);
constexpr Color kKerbRed = Color::Hex(0xE5484D);
constexpr Color kSteel = Color::Hex(0xD7DEE6);
constexpr Color kDanger = Color::Hex(0xFFB020);
constexpr Color kPad = Color::Hex(0x3DDC97);
constexpr Color kStone = Color::Hex(0xC9B79C);
constexpr Color kStoneDark = Color::Hex(0x9C8A70);
constexpr Color kDoor = Color::Hex(0x7A4A2A);
constexpr Color kFinal = Color::Hex(0xF0437E);

void Box(GameObject* go, Vector3 center, Vector3 size, bool trigger) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetTrigger(trigger);
}

// A body that nothing pushes, moved only by its transform. Dynamic, so the kinematic members
// touching it hear the collision.
engine::Rigidbody* Hazard(GameObject* go) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    return body;
}

// The place is set after parenting and in world coordinates, so it does not depend on where the
// parent stands.
Transform* Point(const char* name, Transform* parent, Vector3 at) {
    Transform* point = GameObject::Create(name, parent)->transform();
    point->SetPosition(at);
    return point;
}

void BuildSaw(Transform* parent, float z) {
    GameObject* go = GameObject::Create("Saw", parent);
    go->transform()->SetPosition({0, 0, z});
    // The slot is a little longer than the blade's travel. With a reach of 2 it extends to 2.8 on
    // each side, while the 1.4 wide blade gets to 2.7.
    Block("Slot", go->transform(), {0, 0.005f, 0}, {2 * T::kSawReach + 1.6f, 0.02f, 0.35f},
          Color::Hex(0x2B2F3A));
    auto* saw = go->AddComponent<Saw>();
    saw->pointA = {-T::kSawReach, 0, 0};
    saw->pointB = {T::kSawReach, 0, 0};
    saw->moveSpeed = T::kSawSpeed;
    GameObject* blade = GameObject::Create("SawMoveable", go->transform());
    // Tag, body and collider sit on the moving part, not on the root, so the harm travels with the
    // blade.
    blade->SetTag(Tag::Harmful);
    blade->transform()->SetPosition({0, 0, z});
    Hazard(blade);
    // As wide as the disc of radius 0.7, and standing on the road: centre 0.45 less half of 0.9 is
    // 0.
    Box(blade, {0, 0.45f, 0}, {1.4f, 0.9f, 0.3f}, false);
    // The quarter turn about x stands the flat cylinder up on its edge.
    GameObject* disc = Prop("Blade", blade->transform(), engine::Primitives::Cylinder(0.7f, 0.08f, 20),
                            kSteel, {0, 0.35f, 0}, {90, 0, 0});
    Prop("Hub", disc->transform(), engine::Primitives::Cylinder(0.2f, 0.12f, 12), kDanger, {0, 0, 0});
    // The blade's own spin is only for the eye.
    auto* spin = disc->AddComponent<Spiner>();
    spin->pivot = disc->transform();
    spin->rotateSpeed = 540.f;
    saw->sawMoveable = blade->transform();
}

void BuildSpinner(Transform* parent, RunawayTuning::Spot spot, bool isClockwise) {
    GameObject* go = GameObject::Create("Spiner", parent);
    // A height of 0.6 is half the post's 1.2, so the post rests on the road and the bar turns at
    // its middle.
    const Vector3 at{spot.x, 0.6f, spot.z};
    go->transform()->SetPosition(at);
    Prop("Post", go->transform(), engine::Primitives::Cylinder(0.25f, 1.2f, 16), kSteel, {0, 0, 0});
    GameObject* pivot = GameObject::Create("Pivot", go->transform());
    // The body is on the pivot and the collider on the bar below it, so the bar's collider turns
    // with the pivot.
    Hazard(pivot);
    Block("Cap", pivot->transform(), {0, 0, 0}, {0.6f, 0.5f, 0.6f}, kDanger);
    GameObject* bar =
        Block("Bar", pivot->transform(), {0, 0, 0}, {T::kSpinnerLength, 0.35f, 0.35f}, kKerbRed);
    bar->SetTag(Tag::Harmful);
    // The size is in units of the bar's own block: full length, and 1.4 times its 0.35 height and
    // depth, which makes 0.49.
    Box(bar, {0, 0, 0}, {1, 1.4f, 1.4f}, false);
    auto* spiner = go->AddComponent<Spiner>();
    spiner->pivot = pivot->transform();
    spiner->isClockwise = isClockwise;
    spiner->rotateSpeed = T::kSpinnerSpeed;
}

void BuildJumpOverSpikes(Transform* parent) {
    GameObject* pad = GameObject::Create("JumpArea", parent);
    pad->transform()->SetPosition({0, 0, T::kPadZ});
    Block("Pad", pad->transform(), {0, 0.04f, 0}, {2 * T::kRoadHalfWidth, 0.08f, T::kPadDepth}, kPad);
    // A trigger, so members run through it and JumpArea hears them enter. It reaches from the road
    // up to a height of 1.
    Box(pad, {0, 0.5f, 0}, {2 * T::kRoadHalfWidth, 1.f, T::kPadDepth}, true);
    // This force decides how far members fly, so it has to fit the length of the spikes. With the
    // default gravity of 10 they are up for about 3 s, which at a speed of 6 carries them about 18
    // units.
    pad->AddComponent<JumpArea>()->force = 15.f;
    // Gives arrows at -2.4, 0 and 2.4. The limit lies a hair above 2.4 so that rounding in the sum
    // does not lose the last one.
    for (float x = -2.4f; x <= 2.41f; x += 2.4f)
        Prop("Arrow", pad->transform(), engine::Primitives::Cone(0.45f, 0.9f, 3), kStripe, {x, 0.12f, 0},
             {90, 0, 0});

    const float depth = T::kSpikesTo - T::kSpikesFrom;
    // The bed, its collider and its body are centred between the two ends: spikes from 50 to 56
    // give a depth of 6 around z = 53.
    const float middle = (T::kSpikesFrom + T::kSpikesTo) * 0.5f;
    GameObject* spikes = GameObject::Create("Spikes", parent);
    spikes->SetTag(Tag::Harmful);
    spikes->transform()->SetPosition({0, 0, middle});
    Hazard(spikes);
    Box(spikes, {0, 0.4f, 0}, {2 * T::kRoadHalfWidth, 0.8f, depth}, false);
    Block("SpikeBed", spikes->transform(), {0, 0.05f, 0}, {2 * T::kRoadHalfWidth, 0.1f, depth},
          Color::Hex(0x3A3F4B));
    // One cone mesh is shared by all the spikes.
    auto cone = engine::Primitives::Cone(0.28f, 0.8f, 6);
    // Runs over road positions, and z - middle turns them into places relative to the bed. Each
    // row has spikes from -3.2 to 3.2, with the same small allowance for rounding.
    for (float z = T::kSpikesFrom + 0.4f; z < T::kSpikesTo; z += 0.9f)
        for (float x = -3.2f; x <= 3.21f; x += 0.8f)
            Prop("Spike", spikes->transform(), cone, kSteel, {x, 0.45f, z - middle});
}

// The clips find the doors by the names DoorL and DoorR, so these must match the hinges made in
// BuildCastle.
std::shared_ptr<engine::AnimatorController> GateController() {
    auto closed = std::make_shared<engine::AnimationClip>("Closed", 1.f, false);
    closed->AddEulerKey("DoorL", 0, {0, 0, 0});
    closed->AddEulerKey("DoorR", 0, {0, 0, 0});
    auto open = std::make_shared<engine::AnimationClip>("Open", 1.f, false);
    open->AddEulerKey("DoorL", 0, {0, 0, 0});
    // The opposite signs swing both leaves the same way, into the court, to a little past a right
    // angle.
    open->AddEulerKey("DoorL", 1, {0, -105, 0});
    open->AddEulerKey("DoorR", 0, {0, 0, 0});
    open->AddEulerKey("DoorR", 1, {0, 105, 0});
    auto controller = std::make_shared<engine::AnimatorController>("Castle");
    controller->AddTrigger("open");
    // The trigger switches without a blend, and no transition leads back, so an opened gate stays
    // open.
    controller->AddState("Closed", closed).AddTransition("Open").If("open").Duration(0.f);
    controller->AddState("Open", open);
    controller->SetDefaultState("Closed");
    return controller;
}

engine::Animator* BuildCastle(Transform* parent) {
    const float z = T::kGateZ;
    Transform* castle = GameObject::Create("Castle", parent)->transform();
    for (float side : {-1.f, 1.f}) {
        // Each wall runs from 2.2 to 10.8 off the middle, which leaves a gap of 4.4 for two door
        // leaves of 2.2.
        Block("Wall", castle, {side * 6.5f, 2.2f, z + 0.6f}, {8.6f, 4.4f, 1.2f}, kStone);
        Block("Tower", castle, {side * 3.4f, 3.f, z + 0.6f}, {2.2f, 6.f, 2.2f}, kStoneDark);
        // Three merlons per tower, at 2.5, 3.4 and 4.3. Their height of 6.35 puts them right on
        // the tower's top at 6.
        for (float x = 2.5f; x <= 4.31f; x += 0.9f)
            Block("Merlon", castle, {side * x, 6.35f, z + 0.6f}, {0.5f, 0.7f, 2.2f}, kStoneDark);
    }
    Block("Lintel", castle, {0, 4.3f, z + 0.6f}, {4.6f, 1.2f, 1.2f}, kStoneDark);
    Block("Court", castle, {0, -0.02f, z + 4.f}, {7.2f, 0.04f, 6.f}, kStoneDark);
    GameObject* gate = GameObject::Create("Gate", castle);
    gate->transform()->SetPosition({0, 0, z});
    for (float side : {-1.f, 1.f}) {
        GameObject* hinge = GameObject::Create(side < 0 ? "DoorL" : "DoorR", gate->transform());
        // The hinge stands at the outer edge of the opening and the leaf is shifted back by half
        // its width, so turning the hinge swings the leaf about its edge and not its middle.
        hinge->transform()->SetLocalPosition({side * 2.2f, 0, 0});
        Block("Leaf", hinge->transform(), {-side * 1.1f, 1.8f, 0}, {2.2f, 3.6f, 0.25f}, kDoor);
    }
    // The animator goes on the gate because both hinges are its children.
    auto* animator = gate->AddComponent<engine::Animator>();
    animator->SetController(GateController());
    return animator;
}

engine::VirtualCamera* FixedCamera(const char* name, Transform* parent, Vector3 at, Vector3 look) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->LookAt(look);
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->priority = 20;
    cam->fieldOfView = 55.f;
    // Left inactive, so the camera has no say in the view until it is switched on.
    go->SetActive(false);
    return cam;
}

}  // namespace

void RoadBuilder::BuildRoad(engine::Scene& scene) {
    Transform* world = GameObject::Create("World", scene)->transform();
    const float length = T::kRoadEnd - T::kRoadStart;
    const float middle = (T::kRoadStart + T::kRoadEnd) * 0.5f;
    // Half the thickness of 0.5 below zero puts the surface at y = 0, the height that hazards,
    // spawned members and gathering points rely on.
    GameObject* road =
        Block("Road", world, {0, -0.25f, middle}, {2 * T::kRoadHalfWidth, 0.5f, length}, kAsphalt);
    Box(road, {0, 0, 0}, {1, 1, 1}, false);
    road->SetLayer(CrowdBuilder::kRoadLayer);
    for (float side : {-1.f, 1.f}) {
        // Half the verge's width of 12 is added to the road's half width, so the grass starts
        // right at the edge. Its top lies 0.05 below the road, which keeps the two surfaces apart,
        // and it runs on 20 units past each end.
        Block("Verge", world, {side * (T::kRoadHalfWidth + 6.f), -0.3f, middle}, {12.f, 0.5f, length + 40.f},
              kGrass);
        Block("Kerb", world, {side * (T::kRoadHalfWidth + 0.15f), 0.05f, middle}, {0.3f, 0.2f, length},
              kKerbRed);
    }
    // The stripes stop short of the final trigger, where the finish line is drawn.
    for (float z = T::kRoadStart + 2.f; z < T::kFinalTriggerZ - 2.f; z += 6.f)
        Block("Stripe", world, {0, 0.005f, z}, {0.18f, 0.01f, 2.5f}, kStripe);
    // Trees along the verges give the run its speed.
    auto crown = engine::Primitives::Sphere(1.1f, 12, 8);
    auto trunk = engine::Primitives::Cylinder(0.18f, 1.4f, 8);
    for (float z = T::kRoadStart; z < T::kGateZ - 4.f; z += 9.f)
        for (float side : {-1.f, 1.f}) {
            // Odd whole z values move a tree 1.5 further out. The step of 9 changes odd to even
            // each time, so the trees alternate: at z = 9 one stands 4.5 from the road's edge, at
            // z = 18 it stands 3 from it.
            const float x = side * (T::kRoadHalfWidth + 3.f + (static_cast<int>(z) % 2 ? 1.5f : 0.f));
            Prop("Trunk", world, trunk, Color::Hex(0x8A5A3C), {x, 0.7f, z});
            Prop("Crown", world, crown, Color::Hex(0x3E9E4F), {x, 2.1f, z});
        }
}

void RoadBuilder::BuildHazards(engine::Scene& scene) {
    Transform* hazards = GameObject::Create("Hazards", scene)->transform();
    for (float z : T::kSaws) BuildSaw(hazards, z);
    bool clockwise = true;
    for (const RunawayTuning::Spot& spot : T::kSpinners) {
        BuildSpinner(hazards, spot, clockwise);
        // Neighbouring spinners turn opposite ways, beginning with a clockwise one.
        clockwise = !clockwise;
    }
    BuildJumpOverSpikes(hazards);
    for (const RunawayTuning::Spot& spot : T::kKnifeEnemies)
        CrowdBuilder::BuildKnifeEnemy(hazards, {spot.x, 0, spot.z});
}

FinalRoad* RoadBuilder::BuildFinalRoad(engine::Scene& scene) {
    // At the origin, so its parts are placed in road coordinates.
    GameObject* go = GameObject::Create("FinalRoad", scene);
    // Spans the full width of the road and reaches from the ground to 3 high, so a member running
    // anywhere across it enters the trigger.
    Box(go, {0, 1.5f, T::kFinalTriggerZ}, {2 * T::kRoadHalfWidth, 3.f, 1.f}, true);
    Transform* root = go->transform();
    Block("FinishLine", root, {0, 0.006f, T::kFinalTriggerZ}, {2 * T::kRoadHalfWidth, 0.012f, 0.6f}, kFinal);
    auto* road = go->AddComponent<FinalRoad>();
    road->radiusTeam = T::kRadiusTeam;
    road->totalEnemy = T::kTotalEnemy;
    road->y = 0.f;
    road->castleAnimator = BuildCastle(root);
    // Two units behind the gate, so whoever appears here is inside the court.
    road->spawnPoint = Point("SpawnPoint", root, {0, 0, T::kGateZ + 2.f});
    road->pointJanitors = Point("PointJanitors", root, {0, 0, T::kPointJanitorsZ});
    road->pointMembers = Point("PointMembers", root, {0, 0, T::kPointMembersZ});
    road->line = Point("Line", root, {0, 0, T::kLineZ});
    road->janitorTemplate = CrowdBuilder::BuildJanitorTemplate(root);
    // Both cameras are placed from the point halfway between the two sides, so they follow when
    // either gathering moves. Sides at 100 and 108 meet at 104: the fight camera then stands at z
    // = 91 and looks at 103, the end camera at 96.
    const float meet = (T::kPointMembersZ + T::kPointJanitorsZ) * 0.5f;
    // The fight from above the crowd's shoulder; the end view faces the winners, who turn back to it.
    road->fightCam = FixedCamera("FightCam", root, {5.5f, 10.f, meet - 13.f}, {0, 0.5f, meet - 1.f});
    road->endCam = FixedCamera("EndCam", root, {0, 3.2f, meet - 8.f}, {0, 1.f, meet});
    return road;
}

}  // namespace Game13
