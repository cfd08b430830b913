#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"

// Small builders of the field's static props: a mesh in one flat colour, placed under a parent.
namespace Game1::FieldProps {

// One shared material per colour (and per lit or unlit), so equal props draw alike.
engine::MaterialPtr Paint(engine::Color color, bool unlit = false);

engine::GameObject* Prop(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                         engine::Color color, engine::Vector3 position, engine::Vector3 euler = {0, 0, 0},
                         engine::Vector3 scale = {1, 1, 1});
engine::GameObject* Prop(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                         const engine::MaterialPtr& material, engine::Vector3 position, engine::Vector3 euler = {0, 0, 0},
                         engine::Vector3 scale = {1, 1, 1});

// A rounded tree: trunk and a few leafy balls.
engine::GameObject* Tree(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color leaves);
// A pine: trunk and stacked cones.
engine::GameObject* Pine(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color needles);

}  // namespace Game1::FieldProps
