#pragma once

#include <vector>

#include "engine/mesh/StripRenderer.h"

namespace engine {

// A polyline through points given in world space, or in the object's space when useWorldSpace is off.
class LineRenderer : public StripRenderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    RendererKind kind() const override { return RendererKind::Line; }

    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(n < 0 ? 0 : n), Vector3(0)); }
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    // Out-of-range indices are ignored (set) or read as zero (get).
    void SetPosition(int i, const Vector3& p);
    Vector3 GetPosition(int i) const;
    const std::vector<Vector3>& positions() const { return positions_; }

    std::vector<Vector3> WorldPoints() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
