#pragma once

#include <string>

#include "engine/core/Core.h"

// The field's trees, built of flat-coloured props.
namespace Game1::FieldProps {

// A rounded tree: trunk and a few leafy balls.
engine::GameObject* Tree(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color leaves);
// A pine: trunk and stacked cones.
engine::GameObject* Pine(const std::string& name, engine::Transform* parent, engine::Vector3 position, float height,
                         engine::Color needles);

}  // namespace Game1::FieldProps
