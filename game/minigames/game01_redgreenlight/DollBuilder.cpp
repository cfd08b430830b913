/*
 * Assembles the doll from scaled primitives under one root, from the shoes up to the hair, with
 * heights measured from the root. Paired parts come from loops over side = -1 and 1, which mirror
 * the X offset and the tilts. Two meshes, limb and ball, are shared by many parts, and the last
 * step recognises them by pointer to give those parts coarser shadow meshes. Facial features
 * switch their shadows off when made, so that step passes them over.
 */
#include "game/minigames/game01_redgreenlight/DollBuilder.h"

#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "game/core/scenes/SceneProps.h"

namespace Game1 {

namespace {

using engine::Color;
using engine::Primitives;
using engine::Vector2;
using engine::Vector3;
using SceneProps::Prop;

constexpr Color kSkin = Color::Hex(0xF6D2B4);
constexpr Color kCheek = Color::Hex(0xF29A9A);
constexpr Color kHair = Color::Hex(0x17130F);
constexpr Color kShirt = Color::Hex(0xF9D548);
constexpr Color kDress = Color::Hex(0xF07B22);
constexpr Color kCollar = Color::Hex(0xFFFFFF);
constexpr Color kShoe = Color::Hex(0x2B211B);
constexpr Color kSock = Color::Hex(0xFFFFFF);
constexpr Color kEye = Color::Hex(0x111111);
constexpr Color kLips = Color::Hex(0xC9434B);

// A pinafore flaring from the chest to below the knees.
std::shared_ptr<engine::Mesh> Skirt() {
    // Each row begins with a radius and a height: the skirt widens from 0.82 at 5.05 to 1.95 at
    // the hem, 2.05 above the ground.
    return Primitives::Lathe({{0.82f, 5.05f, {0.2f, 0.98f}},
                              {0.9f, 4.3f, {0.99f, 0.1f}},
                              {1.55f, 3.0f, {0.95f, -0.3f}},
                              {1.95f, 2.05f, {0.9f, -0.45f}}},
                             28, true, true, "DollSkirt");
}

// A feature of the face: it lies on the head, so it casts no shadow of its own.
void Feature(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, Color color,
             Vector3 position, Vector3 euler, Vector3 scale) {
    Prop(name, parent, std::move(mesh), color, position, euler, scale)->GetComponent<engine::MeshRenderer>()->castShadows =
        false;
}

}  // namespace

engine::GameObject* DollBuilder::Build(engine::Transform* parent) {
    engine::GameObject* doll = engine::GameObject::Create("Doll", parent);
    engine::Transform* t = doll->transform();
    auto limb = Primitives::Capsule(0.5f, 2.f, 14, 6);
    // Radius 0.5 makes a ball 1 across, so a part's scale is its full size in metres. Parts must
    // use this very mesh, not an equal one, to get the coarse shadow below.
    auto ball = Primitives::Sphere(0.5f, 24, 16);

    // Legs, socks and shoes.
    for (float side : {-1.f, 1.f}) {
        Prop("Leg", t, limb, kSkin, {side * 0.48f, 1.25f, 0}, {0, 0, 0}, {0.46f, 0.72f, 0.46f});
        // These cylinders are 2 tall, so the Y scale is half the height: the sock covers 0.42 -
        // 0.2 = 0.22 to 0.62.
        Prop("Sock", t, Primitives::Cylinder(0.5f, 2.f, 14), kSock, {side * 0.48f, 0.42f, 0}, {0, 0, 0},
             {0.5f, 0.2f, 0.5f});
        // Moved 0.12 forward so that the toes point along +Z, the way the face looks.
        Prop("Shoe", t, ball, kShoe, {side * 0.48f, 0.16f, 0.12f}, {0, 0, 0}, {0.62f, 0.34f, 0.9f});
    }

    Prop("Pinafore", t, Skirt(), kDress, {0, 0, 0});
    // Spans 4.9 to 6.0 and so reaches below the skirt's top at 5.05, which leaves no gap at the
    // waist.
    Prop("Shirt", t, Primitives::Cylinder(0.5f, 2.f, 24), kShirt, {0, 5.45f, 0}, {0, 0, 0}, {1.62f, 0.55f, 1.45f});
    Prop("Shoulders", t, ball, kShirt, {0, 5.95f, 0}, {0, 0, 0}, {1.95f, 0.72f, 1.45f});
    Prop("Collar", t, Primitives::Cylinder(0.5f, 2.f, 20), kCollar, {0, 6.28f, 0}, {0, 0, 0}, {1.05f, 0.08f, 1.0f});
    // Reaches up to 6.65, while the head starts at 7.45 - 1.075 = 6.375, so the two overlap.
    Prop("Neck", t, Primitives::Cylinder(0.5f, 2.f, 14), kSkin, {0, 6.45f, 0}, {0, 0, 0}, {0.5f, 0.2f, 0.5f});
    // Straps of the pinafore over the shirt.
    for (float side : {-1.f, 1.f})
        Prop("Strap", t, Primitives::Cube(), kDress, {side * 0.42f, 5.55f, 0.7f}, {-6, 0, 0}, {0.22f, 1.0f, 0.08f});

    // Arms hang at her sides in puffed sleeves.
    for (float side : {-1.f, 1.f}) {
        Prop("Sleeve", t, ball, kShirt, {side * 1.0f, 5.8f, 0}, {0, 0, side * 10.f}, {0.75f, 0.8f, 0.75f});
        Prop("Arm", t, limb, kSkin, {side * 1.12f, 4.85f, 0}, {0, 0, side * 8.f}, {0.36f, 0.62f, 0.36f});
        Prop("Hand", t, ball, kSkin, {side * 1.22f, 4.0f, 0}, {0, 0, 0}, {0.42f, 0.46f, 0.42f});
    }

    // Head, hair and face (the face looks along +Z).
    const Vector3 head{0, 7.45f, 0};
    Prop("Head", t, ball, kSkin, head, {0, 0, 0}, {2.2f, 2.15f, 2.1f});
    // Larger than the head but set back: its front ends at -0.18 + 1.06 = 0.88, the head's at
    // 1.05, so the face stays uncovered.
    Prop("Hair", t, ball, kHair, head + Vector3(0, 0.16f, -0.18f), {0, 0, 0}, {2.32f, 2.25f, 2.12f});
    Prop("Fringe", t, ball, kHair, head + Vector3(0, 0.72f, 0.55f), {-20, 0, 0}, {1.9f, 0.62f, 0.95f});
    for (float side : {-1.f, 1.f}) {
        Prop("Bunch", t, ball, kHair, head + Vector3(side * 1.05f, -0.35f, -0.15f), {0, 0, side * 20.f},
             {0.62f, 1.05f, 0.62f});
        Prop("Tie", t, ball, kDress, head + Vector3(side * 0.98f, 0.12f, -0.15f), {0, 0, 0}, {0.3f, 0.22f, 0.3f});
        Feature("Eye", t, ball, kEye, head + Vector3(side * 0.36f, 0.05f, 0.98f), {0, 0, 0}, {0.2f, 0.3f, 0.1f});
        // The 0.04 is not multiplied by side, so both glints sit on the same side of their eyes,
        // as if lit by one lamp. At 1.03 they lie just in front of the eyes at 0.98.
        Feature("Glint", t, ball, Color::White(), head + Vector3(side * 0.36f + 0.04f, 0.13f, 1.03f), {0, 0, 0},
             {0.07f, 0.08f, 0.03f});
        // The yaw turns each flat cheek outwards to follow the curve of the head.
        Feature("Cheek", t, ball, kCheek, head + Vector3(side * 0.62f, -0.3f, 0.82f), {0, side * 35.f, 0},
             {0.34f, 0.2f, 0.08f});
    }
    Feature("Mouth", t, ball, kLips, head + Vector3(0, -0.48f, 0.96f), {0, 0, 0}, {0.26f, 0.09f, 0.06f});

    // Her shadow needs no more than coarse balls and limbs.
    auto ballShadow = Primitives::Sphere(0.5f, 10, 6);
    auto limbShadow = Primitives::Capsule(0.5f, 2.f, 8, 2);
    // Runs after all parts exist, since it walks the finished children. Cylinders, cubes and the
    // skirt match neither mesh and keep their own shadows.
    for (auto* r : doll->GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto* filter = r->GetComponent<engine::MeshFilter>();
        if (!filter || !r->castShadows) continue;
        if (filter->sharedMesh() == ball) r->shadowMesh = ballShadow;
        if (filter->sharedMesh() == limb) r->shadowMesh = limbShadow;
    }
    return doll;
}

}  // namespace Game1
