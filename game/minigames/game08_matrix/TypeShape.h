/*
 * Names the tile shapes by the same numbers the buttons use as ids.
 */
#pragma once

namespace Game8 {

enum class TypeShape { Triangle = 0, Circle = 1, Square = 2 };

inline constexpr int kShapeCount = 3;

}  // namespace Game8
