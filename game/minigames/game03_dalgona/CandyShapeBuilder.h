#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/Dalgona.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

// The candy shapes, built in code: an outline in the candy's plane (x right, y away from the player),
// closed, evenly spaced, starting near the player on a straight stretch.
class CandyShapeBuilder {
public:
    static std::vector<engine::Vector2> Circle();
    static std::vector<engine::Vector2> Triangle();
    static std::vector<engine::Vector2> Star();
    static std::vector<engine::Vector2> Heart();

    // `count` points at equal steps along a closed outline, from its first point.
    static std::vector<engine::Vector2> Resample(const std::vector<engine::Vector2>& outline, int count);
    // Every ray from the centre crosses the outline once, turning one way: the pieces cut from the
    // centre to the outline and on to the rim then tile the candy.
    static bool IsStarShaped(const std::vector<engine::Vector2>& outline);

    // An inactive candy under parent: the spline along the outline at mid thickness, one outer piece
    // per outline step from the outline to the rim and one inner piece from the centre to the outline,
    // each pivoted at the centre with its collider on the outline, just outside or just inside.
    // Null (logged) for an outline that is too short or not star-shaped.
    static Dalgona* Build(engine::Transform* parent, const DalgonaTuning::Shape& shape,
                          const std::vector<engine::Vector2>& outline);
};

}  // namespace Game3
