/*
 * Assembles round tins from primitive meshes, with every part placed relative to the tin's floor
 * at y = 0. Tin makes the body, the wall and a separate Cover object. Build then adds the layer,
 * the collider and the DalgonaCase that make a tin selectable, while BuildDecor only scales the
 * result.
 */
#include "game/minigames/game03_dalgona/DalgonaCaseBuilder.h"

#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

namespace {

using engine::Color;
using engine::Primitives;
using T = DalgonaTuning;

constexpr Color kTin = Color::Hex(0xC3CCD6);
constexpr Color kTinFloor = Color::Hex(0x8E99A6);
constexpr Color kRim = Color::Hex(0xE8EDF2);
constexpr float kRimWidth = 0.06f;

engine::GameObject* Tin(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                        Color lidColor) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::Transform* tin = go->transform();
    tin->SetLocalPosition(position);
    // A solid body up to the floor, where the candy lies, and a thin wall round it.
    const float wall = T::kCandyThickness + 0.05f;
    // The wall is 0.05 + 0.05 = 0.10 high, which leaves 0.12 of the 0.22 tin height for the body.
    // The inner radius is 0.86 - 0.06 = 0.80, so a candy of radius 0.72 fits with some room round
    // it.
    const float body = T::kTinHeight - wall;
    const float inner = T::kTinRadius - kRimWidth;
    SceneProps::Prop("Body", tin, Primitives::Cylinder(T::kTinRadius, body, 40), kTin, {0, -body * 0.5f, 0});
    // The disc's top lies 4 mm above the body's top, so the two faces do not share a plane and
    // flicker.
    SceneProps::Prop("Floor", tin, Primitives::Cylinder(inner, 0.004f, 40), kTinFloor, {0, 0.002f, 0});
    SceneProps::Prop(
        "Wall", tin,
        Primitives::Lathe({{T::kTinRadius, wall, {1, 0}}, {T::kTinRadius, 0, {1, 0}}}, 40, false, false),
        kTin, {0, 0, 0});
    // Listed upwards, so it faces the middle of the tin.
    SceneProps::Prop("Inside", tin,
                     Primitives::Lathe({{inner, 0, {-1, 0}}, {inner, wall, {-1, 0}}}, 40, false, false),
                     kTinFloor, {0, 0, 0});
    SceneProps::Prop("Rim", tin, Primitives::Ring(inner, T::kTinRadius, 40), kRim, {0, wall + 0.001f, 0});

    // Lid, band and knob hang under one object, so that sliding or hiding it takes all three
    // along.
    engine::GameObject* cover = engine::GameObject::Create("Cover", tin);
    cover->transform()->SetLocalPosition({0, wall, 0});
    SceneProps::Prop("Lid", cover->transform(), Primitives::Cylinder(T::kTinRadius + 0.03f, 0.07f, 40),
                     lidColor, {0, 0.035f, 0});
    // The lid's top is at 0.07, so the band at 0.072 lies just clear of it.
    SceneProps::Prop("Band", cover->transform(),
                     Primitives::Ring(T::kTinRadius * 0.55f, T::kTinRadius * 0.72f, 40), Color::White(),
                     {0, 0.072f, 0});
    SceneProps::Prop("Knob", cover->transform(), Primitives::Cylinder(0.12f, 0.03f, 20), Color::White(),
                     {0, 0.085f, 0});
    return go;
}

}  // namespace

DalgonaCase* DalgonaCaseBuilder::Build(const std::string& name, engine::Transform* parent,
                                       engine::Vector3 position, Color lid) {
    engine::GameObject* go = Tin(name, parent, position, lid);
    go->SetLayer(T::kCaseLayer);
    // The box reaches 0.2 up and down from the floor, which takes in the body, 0.12 deep, and the
    // knob, whose top is at 0.10 + 0.10. It is 1.72 wide, so the boxes of tins 2.5 apart do not
    // meet.
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2.f * T::kTinRadius, 0.4f, 2.f * T::kTinRadius});
    box->SetCenter({0, 0.f, 0});
    auto* tin = go->AddComponent<DalgonaCase>();
    // The name must match the one given in Tin, as it is the only link from the tin to its lid.
    tin->_cover = go->transform()->Find("Cover")->gameObject();
    return tin;
}

engine::GameObject* DalgonaCaseBuilder::BuildDecor(const std::string& name, engine::Transform* parent,
                                                   engine::Vector3 position, Color lid, float scale) {
    engine::GameObject* go = Tin(name, parent, position, lid);
    go->transform()->SetLocalScale({scale, scale, scale});
    return go;
}

}  // namespace Game3
