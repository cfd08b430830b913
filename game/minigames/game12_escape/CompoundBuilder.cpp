/*
 * Lays out the ground, the walls and the electric floors in code, from the sizes in EscapeTuning.
 * BuildElectricFloor makes one hazard from three linked parts: a floor object with the glow, the
 * trigger and Electric, a controller that refers to that object, and a button that refers to the
 * controller. A press runs from button to controller to floor, and switching the floor object off
 * takes its looks and its harm away together.
 */
#include "game/minigames/game12_escape/CompoundBuilder.h"

#include <string>

#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game12_escape/Electric.h"
#include "game/minigames/game12_escape/ElectricButton.h"
#include "game/minigames/game12_escape/ElectricController.h"
#include "game/minigames/game12_escape/EscapeTuning.h"

namespace Game12 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using SceneProps::Block;
using T = EscapeTuning;

constexpr Color kYard = Color::Hex(0x9DA3AE);
constexpr Color kTile = Color::Hex(0x8C929D);
constexpr Color kWall = Color::Hex(0x3E5C76);
constexpr Color kWallTop = Color::Hex(0xF2C14E);
constexpr Color kPlate = Color::Hex(0x2A2F3A);
constexpr Color kLive = Color::Hex(0x3CE7FF);
constexpr Color kSpark = Color::Hex(0xFFF36B);
constexpr Color kButton = Color::Hex(0xFF4D4D);
constexpr Color kButtonRim = Color::Hex(0xF5F5F5);

// The coping is 0.08 thick, so lifting its centre 0.04 above the wall's top edge rests it on the
// wall; it overhangs by 0.02 on each side.
void Wall(engine::Transform* parent, Vector3 center, Vector3 size) {
    GameObject* wall = Block("Wall", parent, center, size, kWall);
    wall->SetLayer(T::kWallLayer);
    wall->AddComponent<engine::BoxCollider>();
    Block("Coping", wall->transform()->parent(), center + Vector3{0, size.y * 0.5f + 0.04f, 0},
          {size.x + 0.04f, 0.08f, size.z + 0.04f}, kWallTop);
}

}  // namespace

void BuildCompound(engine::Scene& scene) {
    auto* yard = GameObject::Create("Compound", scene)->transform();
    const float length = T::kBack - T::kFront;
    const float middle = (T::kBack + T::kFront) * 0.5f;
    // Half a unit thick and centred at -0.25, so the surface lies at y 0, which the heights below
    // count from.
    Block("Yard", yard, {0, -0.25f, middle}, {2 * T::kHalfWidth + 6.f, 0.5f, length + 8.f}, kYard);
    // Paving, so the eye reads speed and distance.
    for (float z = T::kFront + 1.f; z < T::kBack; z += 4.f)
        Block("Paving", yard, {0, 0.003f, z}, {2 * T::kHalfWidth - 0.6f, 0.006f, 1.8f}, kTile);
    const float h = T::kWallHeight, t = T::kWallThickness;
    // Shifting by half the thickness puts the inner faces exactly at kHalfWidth. The extra 2 * t
    // carries the side walls past the end walls and closes the corners.
    for (float side : {-1.f, 1.f})
        Wall(yard, {side * (T::kHalfWidth + t * 0.5f), h * 0.5f, middle}, {t, h, length + 2 * t});
    Wall(yard, {0, h * 0.5f, T::kFront - t * 0.5f}, {2 * T::kHalfWidth, h, t});
    Wall(yard, {0, h * 0.5f, T::kBack + t * 0.5f}, {2 * T::kHalfWidth, h, t});
    // The inner wall: a gate in the middle.
    const float piece = T::kHalfWidth - T::kGateHalfWidth;
    // Each piece runs from the gate's edge to the side wall, hence the centre half a piece beyond
    // kGateHalfWidth.
    for (float side : {-1.f, 1.f})
        Wall(yard, {side * (T::kGateHalfWidth + piece * 0.5f), h * 0.5f, T::kGateZ}, {piece, h, t});
}

ElectricController* BuildElectricFloor(engine::Transform* parent, const char* name, engine::Vector2 min,
                                       engine::Vector2 max, bool live, Vector3 button) {
    auto* root = GameObject::Create(name, parent);
    // The y of `min` and `max` carries z here: a floor from z 15 to 18 gets its centre at 16.5 and
    // a depth of 3.
    const Vector3 center{(min.x + max.x) * 0.5f, 0, (min.y + max.y) * 0.5f};
    const Vector3 size{max.x - min.x, 0, max.y - min.y};
    Block("Plate", root->transform(), center + Vector3{0, 0.01f, 0}, {size.x, 0.02f, size.z}, kPlate);

    auto* floor = GameObject::Create("Electric", root->transform());
    floor->transform()->SetPosition(center);
    Block("Glow", floor->transform(), {0, 0.025f, 0}, {size.x - 0.2f, 0.01f, size.z - 0.2f}, kLive);
    // Strips every 1.1, made relative to the floor's centre: x from 0 to 4 gives 0.5, 1.6 and 2.7,
    // placed at -1.5, -0.4 and 0.7.
    for (float x = min.x + 0.5f; x < max.x - 0.3f; x += 1.1f)
        Block("Spark", floor->transform(), {x - center.x, 0.035f, 0}, {0.12f, 0.01f, size.z - 0.4f}, kSpark);
    auto* zone = floor->AddComponent<engine::BoxCollider>();
    zone->SetTrigger(true);
    zone->SetCenter({0, 0.3f, 0});
    zone->SetSize({size.x, 0.6f, size.z});
    floor->AddComponent<Electric>();

    // On the root, not on the floor object, so that the controller stays active while the floor is
    // off.
    auto* controller = root->AddComponent<ElectricController>();
    controller->electric = floor;
    floor->SetActive(live);

    auto* pad = GameObject::Create("Button", root->transform());
    pad->transform()->SetPosition(button);
    SceneProps::Prop("Rim", pad->transform(), engine::Primitives::Cylinder(0.55f, 0.06f, 24), kButtonRim,
                     {0, 0.03f, 0});
    engine::GameObject* cap = SceneProps::Prop(
        "Cap", pad->transform(), engine::Primitives::Cylinder(0.42f, 0.12f, 24), kButton, {0, 0.06f, 0});
    auto* trigger = pad->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({0, 0.3f, 0});
    trigger->SetSize({0.9f, 0.6f, 0.9f});
    auto* pressed = pad->AddComponent<ElectricButton>();
    pressed->controller = controller;
    pressed->cap = cap->transform();
    return controller;
}

}  // namespace Game12
