#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace engine {

// Solid prisms from flat outlines (candy shapes, tokens, signs). The outline lies in the XZ plane
// (a point (x, y) of the outline goes to (x, 0, y)) and is extruded up to y = height, with a top,
// a bottom and flat-shaded sides. Either turning direction is accepted; the outline must not cross itself.
class ShapeExtruder {
public:
    static std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, float height,
                                         std::string name = "Extruded");
    // Triangles of a simple polygon by ear clipping, each listed anticlockwise (x right, y up).
    // Returns an empty list (and logs) when the outline has fewer than three usable points.
    static std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& outline);
    // Twice the signed area: positive for an anticlockwise outline.
    static float SignedArea2(const std::vector<Vector2>& outline);
    // Regular star (points >= 3) or polygon (inner == outer) centred on the origin, anticlockwise,
    // the first point on +Y.
    static std::vector<Vector2> Star(int points, float outerRadius, float innerRadius);
};

}  // namespace engine
