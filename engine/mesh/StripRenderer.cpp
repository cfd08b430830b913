/*
 * Boxes a ribbon in world space around the points its subclass supplies.
 */
#include "engine/mesh/StripRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Bounds StripRenderer::bounds() const {
    const std::vector<Vector3> pts = WorldPoints();
    if (pts.empty()) return {transform()->position(), {0, 0, 0}};
    Bounds b{pts.front(), {0, 0, 0}};
    for (const auto& p : pts) b.Encapsulate(p);
    // Half the wider end, added on each axis because the ribbon turns with the camera.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(pad);
    return b;
}

}  // namespace engine
