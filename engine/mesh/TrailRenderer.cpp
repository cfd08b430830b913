/*
 * Records where an object passes as a queue of timed points, oldest first, so ageing only has to
 * look at the front. WorldPoints adds the live position, which joins the ribbon to the object
 * between stored points.
 */
#include "engine/mesh/TrailRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : StripRenderer(other), time(other.time), minVertexDistance(other.minVertexDistance), emitting(other.emitting) {}

void TrailRenderer::OnEnable() {
    StripRenderer::OnEnable();
    points_.clear();
    hasHead_ = false;
}

void TrailRenderer::Sample(double now) {
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) {
        hasHead_ = false;
        return;
    }
    head_ = transform()->position();
    hasHead_ = true;
    // Measured from the last stored point, so slow movement adds up until it is far enough.
    if (points_.empty() || glm::length(head_ - points_.back().position) >= minVertexDistance)
        points_.push_back({head_, now});
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(points_.size() + 1);
    for (const auto& p : points_) out.push_back(p.position);
    // Skips the head when it was itself just stored, which would double the last point.
    if (hasHead_ && (out.empty() || out.back() != head_)) out.push_back(head_);
    return out;
}

}  // namespace engine
