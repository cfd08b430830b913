/*
 * Assembles the climber from code: a physics root, a humanoid body dressed in simple shapes, the
 * player component and an aim marker. BuildClimber goes in that order because the shapes need the
 * bones, and the player needs the animator, the knife and the marker. The shapes hang from bones
 * and so follow the animation, while the marker hangs from the root and keeps a fixed height above
 * it.
 */
#include "game/minigames/game11_wallclimb/ClimberBuilder.h"

#include "engine/character/HumanoidBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game11_wallclimb/PlayerControl.h"
#include "game/minigames/game11_wallclimb/StickTarget.h"
#include "game/minigames/game11_wallclimb/WallClimbTuning.h"

namespace Game11 {

namespace {

using engine::Color;
using engine::HumanBone;
using engine::Primitives;
using engine::Transform;
using engine::Vector3;
using SceneProps::Prop;
using T = WallClimbTuning;

// The last two colours belong to the aim signs, the others to the figure.
constexpr Color kSuit = Color::Hex(0xF47B20);
constexpr Color kHarness = Color::Hex(0x2B2F3A);
constexpr Color kHelmet = Color::Hex(0xE63946);
constexpr Color kSkin = Color::Hex(0xF1C7A0);
constexpr Color kBoot = Color::Hex(0x3B2A20);
constexpr Color kCircle = Color::Hex(0x39E67A);
constexpr Color kCross = Color::Hex(0xFF3B3B);

// A limb piece hanging from its bone toward the next one (bones point down their -Y at rest).
void Limb(engine::Humanoid& body, HumanBone bone, float length, float radius, Color color) {
    // The length gains a radius at each end, so the round caps overlap at the joints and leave no
    // gap when a limb bends. An upper arm of 0.28 with radius 0.06 becomes 0.4 long, centred 0.14
    // below its bone.
    Prop("Part", body.bone(bone), Primitives::Capsule(radius, length + 2.f * radius, 12, 4), color,
         {0, -length * 0.5f, 0});
}

void Dress(engine::Humanoid& body) {
    Prop("Torso", body.bone(HumanBone::Spine), Primitives::Cube(), kSuit, {0, 0.2f, 0}, {0, 0, 0},
         {0.38f, 0.5f, 0.24f});
    Prop("Belt", body.bone(HumanBone::Hips), Primitives::Cube(), kHarness, {0, 0.02f, 0}, {0, 0, 0},
         {0.4f, 0.14f, 0.27f});
    // The pack sits at negative z and the eyes at positive z, so the figure's front is +z.
    Prop("Pack", body.bone(HumanBone::Chest), Primitives::Cube(), kHarness, {0, 0.05f, -0.17f}, {0, 0, 0},
         {0.28f, 0.34f, 0.12f});
    Prop("Head", body.bone(HumanBone::Head), Primitives::Sphere(0.12f, 16, 10), kSkin, {0, 0.11f, 0});
    // Each eye's centre lies about 0.117 from the middle of the head, just under its radius of
    // 0.12, so the eye bulges out of the skin.
    for (float side : {-0.045f, 0.045f})
        Prop("Eye", body.bone(HumanBone::Head), Primitives::Sphere(0.018f, 8, 6), kHarness,
             {side, 0.12f, 0.108f});
    // Flattened to 0.8 of its height, the helmet tops out at 0.258, a little above the head's
    // 0.23.
    Prop("Helmet", body.bone(HumanBone::Head), Primitives::Sphere(0.135f, 16, 10), kHelmet,
         {0, 0.15f, -0.01f}, {0, 0, 0}, {1.f, 0.8f, 1.f});
    for (HumanBone upper : {HumanBone::LeftUpperArm, HumanBone::RightUpperArm})
        Limb(body, upper, 0.28f, 0.06f, kSuit);
    for (HumanBone lower : {HumanBone::LeftLowerArm, HumanBone::RightLowerArm})
        Limb(body, lower, 0.25f, 0.05f, kSuit);
    for (HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand})
        Prop("Glove", body.bone(hand), Primitives::Sphere(0.055f, 10, 6), kHarness, {0, -0.05f, 0});
    for (HumanBone upper : {HumanBone::LeftUpperLeg, HumanBone::RightUpperLeg})
        Limb(body, upper, 0.42f, 0.08f, kSuit);
    for (HumanBone lower : {HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg})
        Limb(body, lower, 0.4f, 0.065f, kSuit);
    // The boot is 0.24 long and shifted forward by 0.05, so it reaches 0.17 ahead of the bone and
    // 0.07 behind it.
    for (HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot})
        Prop("Boot", body.bone(foot), Primitives::Cube(), kBoot, {0, -0.04f, 0.05f}, {0, 0, 0},
             {0.11f, 0.09f, 0.24f});
}

// The circle where the knife holds and the cross where it glances off, facing the camera.
StickTarget* BuildMarker(Transform* climber) {
    auto* go = engine::GameObject::Create("StickTarget", climber);
    go->transform()->SetLocalPosition({0, T::kMarkerHeight, 0});
    auto* marker = go->AddComponent<StickTarget>();
    // The mask limits the marker's check to the wall layer, which leaves out colliders on other
    // layers.
    marker->_layerCheck = engine::Layers::Mask(T::kWallLayer);
    // The signs float a little before the marker, so a stone's face never covers them.
    auto* circle = Prop("O", go->transform(), Primitives::Ring(0.22f, 0.36f, 32),
                        SceneProps::Paint(kCircle, true), {0, 0, -0.3f}, {-90, 0, 0});
    auto* cross = engine::GameObject::Create("X", go->transform());
    cross->transform()->SetLocalPosition({0, 0, -0.3f});
    // Two equal bars turned 45 degrees either way make the cross.
    for (float turn : {45.f, -45.f})
        Prop("Bar", cross->transform(), Primitives::Cube(), SceneProps::Paint(kCross, true), {0, 0, 0},
             {0, 0, turn}, {0.66f, 0.13f, 0.02f});
    // Both signs start hidden, so no verdict shows before the marker picks one.
    for (engine::GameObject* sign : {circle, cross}) {
        sign->SetActive(false);
        // The search must include inactive objects, because the sign has just been switched off;
        // without that flag its renderers could be missed and keep their shadows.
        for (auto* r : sign->GetComponentsInChildren<engine::MeshRenderer>(true)) r->castShadows = false;
    }
    marker->_oObject = circle;
    marker->_xObject = cross;
    return marker;
}

}  // namespace

PlayerControl* BuildClimber(engine::Scene& scene) {
    auto* go = engine::GameObject::Create("Player", scene);
    go->SetTag(Tag::Player);
    // The x of kPosClimbFly is used here as a depth along z, not as a sideways position.
    go->transform()->SetPosition({0, T::kStartHeight, T::kPosClimbFly.x});
    // A kinematic body is not moved by gravity or collisions, so the climber's position is left to
    // code.
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    // A height of 1.8 centred at 0.9 spans 0 to 1.8, which puts the root at the climber's feet.
    capsule->SetCenter({0, 0.9f, 0});

    engine::Humanoid* body =
        engine::HumanoidBuilder::Build(go->transform(), {.name = "Climber",
                                                         .skin = -1,
                                                         .graph = engine::HumanoidGraph::Climber,
                                                         .tools = {engine::HumanoidTool::Knife},
                                                         .ragdoll = false});
    // Dressing has to wait until the body is built, since each shape is parented to one of its
    // bones.
    Dress(*body);
    body->ShowTool(engine::HumanoidTool::Knife);

    auto* player = go->AddComponent<PlayerControl>();
    // The tuning values are copied into the player's fields here, so changing the defaults in
    // PlayerControl has no effect on a climber built this way.
    player->_speedSwipePos = T::kSpeedSwipePos;
    player->_speedSwipeTime = T::kSpeedSwipeTime;
    player->_speedFlyUp = T::kSpeedFlyUp;
    player->_speedFlyDown = T::kSpeedFlyDown;
    player->_disPer100m = T::kLongestFlight;
    player->_posClimbFly = T::kPosClimbFly;
    player->_animator = body->animator();
    // The knife exists because it was listed in the tools above; the player gets this same object
    // to work with.
    player->_stickRender = body->tool(engine::HumanoidTool::Knife);
    player->_stickTarget = BuildMarker(go->transform());
    return player;
}

}  // namespace Game11
