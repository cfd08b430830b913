/*
 * Builds two kinds of tree from primitives, each under a root of its own placed at the given local
 * position. Every size is a fraction of height, so one number scales the whole tree without
 * changing its proportions.
 */
#include "game/minigames/game01_redgreenlight/FieldProps.h"

#include "engine/mesh/Primitives.h"
#include "game/core/scenes/SceneProps.h"

namespace Game1::FieldProps {

using SceneProps::Prop;

engine::GameObject* Tree(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color leaves) {
    using engine::Primitives;
    engine::GameObject* tree = engine::GameObject::Create(name, parent);
    tree->transform()->SetLocalPosition(position);
    // For a height of 10 the trunk is 4.5 tall; the cylinder is 2 tall, so half of that serves as
    // both its Y scale and its centre.
    const float trunk = height * 0.45f;
    Prop("Trunk", tree->transform(), Primitives::Cylinder(0.5f, 2.f, 12), engine::Color::Hex(0x6B4A2F),
         {0, trunk * 0.5f, 0}, {0, 0, 0}, {height * 0.09f, trunk * 0.5f, height * 0.09f});
    const float r = height * 0.3f;
    const engine::Color dark{leaves.r * 0.82f, leaves.g * 0.82f, leaves.b * 0.82f, 1.f};
    auto ball = Primitives::Sphere(0.5f, 16, 10);
    // At height 10, r is 3: the centre is at 4.5 + 2.1 = 6.6 and the ball is 5.4 tall, so it spans
    // 3.9 to 9.3 and hides the trunk's end.
    Prop("Crown", tree->transform(), ball, leaves, {0, trunk + r * 0.7f, 0}, {0, 0, 0}, {2 * r, 1.8f * r, 2 * r});
    Prop("CrownLeft", tree->transform(), ball, dark, {-r * 0.7f, trunk + r * 0.35f, r * 0.1f}, {0, 0, 0},
         {1.3f * r, 1.2f * r, 1.3f * r});
    Prop("CrownRight", tree->transform(), ball, dark, {r * 0.7f, trunk + r * 0.45f, -r * 0.1f}, {0, 0, 0},
         {1.2f * r, 1.1f * r, 1.2f * r});
    return tree;
}

engine::GameObject* Pine(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color needles) {
    using engine::Primitives;
    engine::GameObject* pine = engine::GameObject::Create(name, parent);
    pine->transform()->SetLocalPosition(position);
    Prop("Trunk", pine->transform(), Primitives::Cylinder(0.5f, 2.f, 10), engine::Color::Hex(0x5A3D26),
         {0, height * 0.1f, 0}, {0, 0, 0}, {height * 0.08f, height * 0.1f, height * 0.08f});
    auto cone = Primitives::Cone(0.5f, 1.f, 14);
    for (int k = 0; k < 3; ++k) {
        // Bases sit at 0.15, 0.39 and 0.63 of the height while widths shrink from 0.62 to 0.48 and
        // 0.34. Each cone is 0.42 tall and the step is 0.24, so neighbours overlap by 0.18.
        const float base = height * (0.15f + 0.24f * static_cast<float>(k));
        const float width = height * (0.62f - 0.14f * static_cast<float>(k));
        Prop("Needles", pine->transform(), cone, needles, {0, base, 0}, {0, 0, 0}, {width, height * 0.42f, width});
    }
    return pine;
}

}  // namespace Game1::FieldProps
