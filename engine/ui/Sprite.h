#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// One primitive of a procedural sprite, in coordinates from (0, 0) bottom-left to (1, 1) top-right.
struct SpriteShape {
    enum class Kind {
        Rect,         // points[0] min, points[1] max
        RoundedRect,  // as Rect, with corner radius (fraction of the shorter side)
        Circle,       // points[0] centre, radius (fraction of the width)
        Ring,         // as Circle, with thickness (fraction of the width)
        Polygon,      // convex or concave outline, filled
        Line,         // polyline through points, thickness (fraction of the width)
    };
    Kind kind = Kind::Rect;
    std::vector<Vector2> points;
    float radius = 0;
    float thickness = 0;
    Color color = Color::White();
};

// A named image for UI: drawn from shapes over a transparent background, or loaded by the renderer
// from a PNG file. Shapes are white unless coloured, so an Image's colour tints them.
struct Sprite {
    std::string name;
    Vector2 size{64, 64};        // native pixels
    Vector4 border{0, 0, 0, 0};  // nine-slice insets in pixels: left, bottom, right, top
    std::vector<SpriteShape> shapes;
    std::string path;  // PNG file; empty for a procedural sprite

    bool procedural() const { return path.empty(); }
};

}  // namespace engine
