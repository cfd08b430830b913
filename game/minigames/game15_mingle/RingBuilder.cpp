/*
 * Builds the arena in one pass: the ground and the still hall, then a carrier holding the rooms,
 * and a RoomManager wired to them. Each room is laid out in its own space, with z pointing away
 * from the hall's centre and the origin half-way through its depth, then placed by heading around
 * the carrier. RingGeometry hands wall triangles to the carrier's navigation surface, so a ring
 * block made without it is seen but adds nothing there. Rooms are stored in index order, which the
 * manager's yaw and neighbour arithmetic relies on.
 */
#include "game/minigames/game15_mingle/RingBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/TextMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game15_mingle/MingleTuning.h"

namespace Game15 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = MingleTuning;

constexpr Color kHallFloor = Color::Hex(0xEE9DC0);
constexpr Color kHallRim = Color::Hex(0xE08DAE);
constexpr Color kWallA = Color::Hex(0x4FB6E8);
constexpr Color kWallB = Color::Hex(0xF5A3C7);
constexpr Color kFloorA = Color::Hex(0xFFE08A);
constexpr Color kFloorB = Color::Hex(0xA8E6CF);
constexpr Color kDoor = Color::Hex(0x7A3E9D);
constexpr Color kPillar = Color::Hex(0xFFFFFF);
constexpr Color kCarousel = Color::Hex(0xFFD166);

// The centre of a room on the carrier, half-way through its depth.
constexpr float kRoomCentre = T::kHallRadius + T::kRoomDepth * 0.5f;

GameObject* Solid(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color) {
    GameObject* go = SceneProps::Block(name, parent, at, size, color);
    go->AddComponent<engine::BoxCollider>();  // a unit box, scaled with the block
    return go;
}

// The walls carry no colliders: nothing collides with them (every character walks on the navigation
// mesh), and some two hundred solids on the turning ring cost the physics step dearly. Their boxes
// are the ring's navigation geometry instead, in the carrier's frame, so the mesh follows its turns.
class RingGeometry {
public:
    // Both pointers are borrowed, so the surface and the carrier must outlive this helper; Build
    // keeps it just for its own run.
    RingGeometry(engine::NavMeshSurface* surface, Transform* carrier)
        : surface_(surface), carrier_(carrier) {}

    // For a block whose place is final when it is created. One that must still be turned is made
    // with SceneProps::Block and passed to Add afterwards, as SideWall does.
    GameObject* Wall(const std::string& name, Transform* parent, Vector3 at, Vector3 size,
                     Color color) const {
        GameObject* go = SceneProps::Block(name, parent, at, size, color);
        Add(*go);
        return go;
    }
    // Once the block stands where it belongs on the carrier.
    void Add(GameObject& block) const {
        // Neither the filter nor its mesh is checked, so a block passed here must have both.
        const engine::Mesh& mesh = *block.GetComponent<engine::MeshFilter>()->mesh();
        // Goes from block space to world and back into the carrier's space. The block's scale is
        // included, so a unit box arrives at full size, and the carrier's own pose cancels out.
        const engine::Matrix4 toCarrier =
            carrier_->worldToLocalMatrix() * block.transform()->localToWorldMatrix();
        std::vector<Vector3> vertices;
        vertices.reserve(mesh.vertexCount());
        for (const Vector3& v : mesh.vertices()) vertices.emplace_back(toCarrier * engine::Vector4(v, 1.f));
        surface_->AddMesh(std::move(vertices), mesh.triangles(0));
    }

private:
    engine::NavMeshSurface* surface_;
    Transform* carrier_;
};

// The controller is built on the first call and shared by every door, so a change to its clips or
// states affects the whole ring.
std::shared_ptr<engine::AnimatorController> DoorController() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Door");
        // These are heights of the leaf's centre. With a door 2 high, shut is 1 and open is -1.05,
        // which puts the top edge 0.05 below the floor so that nothing shows in the doorway.
        const Vector3 shut{0, T::kDoorHeight * 0.5f, 0}, open{0, -T::kDoorHeight * 0.5f - 0.05f, 0};
        auto opening = std::make_shared<engine::AnimationClip>("DoorOpen", T::kDoorTime, false);
        // The key path must match the name of the child that BuildRoom creates under the door, or
        // the clip has nothing to move.
        opening->AddPositionKey("Leaf", 0, shut);
        opening->AddPositionKey("Leaf", T::kDoorTime, open);
        auto closing = std::make_shared<engine::AnimationClip>("DoorClose", T::kDoorTime, false);
        closing->AddPositionKey("Leaf", 0, open);
        closing->AddPositionKey("Leaf", T::kDoorTime, shut);
        c->AddState("DoorClose", closing);
        c->AddState("DoorOpen", opening);
        c->SetDefaultState("DoorClose");
        return c;
    }();
    return controller;
}

// A wall from the hall's rim to the back of the rooms along heading `degrees`, in room space.
void SideWall(const RingGeometry& ring, Transform* room, float degrees, Color color) {
    const float a = glm::radians(degrees);
    const float r = kRoomCentre;
    // In room space the hall's centre lies at z = -r, so the wall's centre is found on the circle
    // of radius r around that point and shifted back by r. At 0 degrees this gives the room's own
    // origin. The extra 0.4 of length runs 0.2 past the room's depth at each end.
    GameObject* wall =
        SceneProps::Block("SideWall", room, {r * std::sin(a), T::kWallHeight * 0.5f, r * std::cos(a) - r},
                          {T::kWallThickness, T::kWallHeight, T::kRoomDepth + 0.4f}, color);
    // Turns the wall's long axis onto the radius. This must come before Add, which copies the
    // vertices as they stand.
    wall->transform()->SetLocalEulerAngles({0, degrees, 0});
    ring.Add(*wall);
}

Room* BuildRoom(const RingGeometry& ring, Transform* carrier, int index, float heading) {
    GameObject* go = GameObject::Create("Room" + std::to_string(index), carrier);
    Transform* t = go->transform();
    const float a = glm::radians(heading);
    // Heading 0 lies along +z and 90 along +x. The same heading as yaw makes the room's z axis
    // point outward, with its doorway towards the hall.
    t->SetLocalPosition({kRoomCentre * std::sin(a), 0, kRoomCentre * std::cos(a)});
    t->SetLocalEulerAngles({0, heading, 0});
    // Neighbours alternate colours. With an even number of rooms the pattern also holds where the
    // last room meets the first.
    const Color wall = index % 2 ? kWallA : kWallB;
    const float half = T::kRoomDepth * 0.5f;
    // Rooms are wedges: half the width is the radius times the tangent of half a step. With a step
    // of 11.25 degrees, a radius of 20 gives about 1.97, and the width grows towards the back.
    const float innerHalf = T::kHallRadius * std::tan(glm::radians(T::kRoomStep * 0.5f));
    const float outerHalf = (T::kHallRadius + T::kRoomDepth) * std::tan(glm::radians(T::kRoomStep * 0.5f));

    // Front wall with its doorway, the back wall and one side wall (the neighbour builds the other).
    const float segment = innerHalf - T::kDoorWidth * 0.5f;
    for (float side : {-1.f, 1.f})
        ring.Wall("Front", t, {side * (T::kDoorWidth * 0.5f + segment * 0.5f), T::kWallHeight * 0.5f, -half},
                  {segment, T::kWallHeight, T::kWallThickness}, wall);
    // Fills the front from the top of the door to the top of the walls. It is not passed to the
    // ring, so the navigation surface gets no geometry across the doorway.
    SceneProps::Block("Lintel", t, {0, T::kDoorHeight + (T::kWallHeight - T::kDoorHeight) * 0.5f, -half},
                      {T::kDoorWidth, T::kWallHeight - T::kDoorHeight, T::kWallThickness}, wall);
    ring.Wall("Back", t, {0, T::kWallHeight * 0.5f, half},
              {outerHalf * 2.f + 0.3f, T::kWallHeight, T::kWallThickness}, wall);
    // The wall on the positive side is shared with the room of the previous index, since headings
    // fall as indices rise. Room 0 shares its wall with the last room.
    SideWall(ring, t, T::kRoomStep * 0.5f, kPillar);
    auto* floor =
        SceneProps::Block("Floor", t, {0, 0.01f, 0.1f}, {innerHalf * 2.f + 0.4f, 0.02f, T::kRoomDepth},
                          index % 2 ? kFloorA : kFloorB);
    floor->GetComponent<engine::MeshRenderer>()->castShadows = false;

    // The door sinks into the floor to open; its blocker's obstacle closes the doorway to agents.
    GameObject* doorGo = GameObject::Create("Door", t);
    doorGo->transform()->SetLocalPosition({0, 0, -half});
    SceneProps::Block("Leaf", doorGo->transform(), {0, T::kDoorHeight * 0.5f, 0},
                      {T::kDoorWidth, T::kDoorHeight, T::kWallThickness * 0.6f}, kDoor);
    auto* animator = doorGo->AddComponent<engine::Animator>();
    animator->SetController(DoorController());
    auto* door = doorGo->AddComponent<Door>();
    door->animator = animator;
    // A sibling of the door, not its child, so Room can switch the blocker off while the door
    // itself stays active and plays its animation.
    GameObject* blocker = GameObject::Create("DoorCollider", t);
    blocker->transform()->SetLocalPosition({0, T::kDoorHeight * 0.5f, -half});
    auto* obstacle = blocker->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetSize({T::kDoorWidth, T::kDoorHeight, T::kWallThickness});

    // The count over the doorway, facing the hall.
    GameObject* label = GameObject::Create("AmountText", t);
    label->transform()->SetLocalPosition({0, T::kWallHeight + 0.55f, -half - 0.2f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->fontSize = 64;
    text->characterSize = 0.13f;
    text->bold = true;
    text->color = Color::White();

    // The inside: clear of the doorway and of the neighbours' insides.
    auto* inside = go->AddComponent<engine::BoxCollider>();
    inside->SetTrigger(true);
    // Taken from the narrow front of the wedge, so a straight box stays clear of both slanting
    // side walls.
    const float insideHalf = innerHalf - T::kWallThickness - 0.25f;
    inside->SetCenter({0, 1.f, 0.25f});
    // Together with the shift of 0.25, the box starts 0.8 behind the front wall's centre line and
    // ends 0.3 before that of the back wall. Someone standing in the doorway is therefore not yet
    // counted.
    inside->SetSize({insideHalf * 2.f, 2.f, T::kRoomDepth - 1.1f});

    auto* room = go->AddComponent<Room>();
    room->coll = inside;
    room->door = door;
    room->doorCollider = blocker;
    room->amountText = text;
    // Offsets in room space, with negative z nearer the door. Their number limits the group size a
    // mingle may ask for, as CheckMingleScene compares the two.
    room->freeSlotBots = {{-1.4f, T::kSpotHeight, -0.9f}, {1.4f, T::kSpotHeight, -0.9f},
                          {0, T::kSpotHeight, 0.3f},      {-1.6f, T::kSpotHeight, 1.6f},
                          {1.6f, T::kSpotHeight, 1.6f},   {0, T::kSpotHeight, 2.2f}};
    // Counting begins when Room::Play enables the trigger.
    inside->SetEnabled(false);
    return room;
}

}  // namespace

// Headings fall with the index, so a carrier yaw of i steps brings room i to startHeading. With
// steps of 11.25 degrees, room 8 starts 90 degrees below it and a yaw of 90 brings it there.
// RoomManager::StartIndexForYaw is the inverse and must change with this.
float RingBuilder::RoomHeading(int index, float startHeading) {
    return startHeading - T::kRoomStep * index;
}

RingBuilder::Parts RingBuilder::Build(engine::Scene& scene, float startHeading) {
    GameObject* arena = GameObject::Create("Arena", scene);
    Transform* root = arena->transform();
    const float reach = T::kHallRadius + T::kRoomDepth + 1.f;
    // One unit thick and centred at -0.5, so its top is at height 0, where the room floors and
    // doors are based.
    Solid("Ground", root, {0, -0.5f, 0}, {2 * reach, 1.f, 2 * reach}, kHallRim);
    GameObject* hallGo = GameObject::Create("hall", root);
    Transform* hall = hallGo->transform();
    auto* disc = SceneProps::Prop("HallFloor", hall, engine::Primitives::Cylinder(T::kHallRadius, 0.02f, 64),
                                  kHallFloor, {0, 0.01f, 0});
    disc->GetComponent<engine::MeshRenderer>()->castShadows = false;
    SceneProps::Prop("Carousel", hall, engine::Primitives::Cylinder(3.f, 0.3f, 32), kCarousel, {0, 0.15f, 0});

    engine::NavMeshBuildSettings settings;
    settings.agentRadius = T::kAgentRadius;
    settings.cellSize = 0.2f;
    settings.tileSize = 48;
    // The still ground under the hall; the ring's walls on the carrier's own surface, which builds
    // the mesh of both once it wakes, after the ground.
    auto* ground = arena->AddComponent<engine::NavMeshSurface>();
    ground->SetSettings(settings);
    ground->SetBuildOnAwake(false);

    GameObject* carrierGo = GameObject::Create("RoomRotation", root);
    auto* rotation = carrierGo->AddComponent<RoomRotation>();
    auto* surface = carrierGo->AddComponent<engine::NavMeshSurface>();
    surface->SetSettings(settings);
    // The surface takes the meshes added through RingGeometry, since the walls have no colliders
    // to collect.
    surface->SetUseColliders(false);
    const RingGeometry ring(surface, carrierGo->transform());
    // Created beside the arena, not under the carrier, so the manager does not turn with the
    // rooms.
    auto* manager = GameObject::Create("RoomManager", scene)->AddComponent<RoomManager>();
    manager->roomRotation = rotation;
    for (int i = 0; i < T::kRooms; ++i)
        manager->rooms.push_back(BuildRoom(ring, carrierGo->transform(), i, RoomHeading(i, startHeading)));
    manager->navMeshSurface = surface;
    // Half a room's depth plus a margin of 1. Equal x and z keep the world-aligned box the same
    // for a room at whatever heading.
    manager->roomExtent = {T::kRoomDepth * 0.5f + 1.f, 3.f, T::kRoomDepth * 0.5f + 1.f};
    return {hall, manager};
}

}  // namespace Game15
