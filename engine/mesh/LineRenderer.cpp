/*
 * Bounds-checked point access, plus the world-space polyline built afresh on each call.
 */
#include "engine/mesh/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<std::size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<std::size_t>(i)] : Vector3(0);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(positions_.size() + 1);
    for (const auto& p : positions_) out.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
    // Closing takes at least three points, since with two it would only retrace the single
    // segment. The extra reserved slot is for this point.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

}  // namespace engine
