/*
 * Draws a flat fan showing what can be seen from this transform, cut short where obstacles stand
 * in the way. Start creates the renderer and mesh and must run before the first drawing.
 * LateUpdate then rebuilds the fan after the frame's movement, but only if the transform has
 * changed.
 */
#include "game/minigames/game12_escape/VisionCone.h"

#include <cmath>
#include <vector>

#include "engine/mesh/MeshRenderer.h"
#include "engine/physics/Physics.h"

namespace Game12 {

void VisionCone::Start() {
    auto* renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(VisionConeMaterial);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    MeshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    VisionConeMesh = engine::Mesh::Create("VisionCone");
    // Converts the angle in place from degrees to radians, 90 becoming about 1.571, so this must
    // run just once; later code must treat the field as radians.
    VisionAngle = VisionAngle * 3.14159265f / 180.f;
}

void VisionCone::LateUpdate() {
    const std::uint64_t version = transform()->version();
    if (version == _drawnVersion) return;
    _drawnVersion = version;
    DrawVisionCone();
}

void VisionCone::DrawVisionCone() {
    const int resolution = VisionConeResolution;
    // At least two rays are needed, since the step divides by resolution - 1.
    if (resolution < 2 || !VisionConeMesh) return;
    std::vector<engine::Vector3> vertices(static_cast<std::size_t>(resolution) + 1, engine::Vector3{0, 0, 0});
    std::vector<std::uint32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(resolution - 1) * 3);
    engine::Transform* t = transform();
    const engine::Vector3 origin = t->position();
    const engine::Vector3 forward = t->forward();
    const engine::Vector3 right = t->right();
    // Five rays over 90 degrees are 22.5 degrees apart and run from -45 to 45, both edges
    // included.
    const float step = VisionAngle / static_cast<float>(resolution - 1);
    // With no obstacle within reach every ray runs its full range: one query instead of a ray each.
    const bool clear = engine::Physics::OverlapSphere(origin, VisionRange, VisionObstructingLayer,
                                                      engine::QueryTriggers::Ignore)
                           .empty();
    for (int i = 0; i < resolution; ++i) {
        const float angle = -VisionAngle / 2.f + static_cast<float>(i) * step;
        const float s = std::sin(angle), c = std::cos(angle);
        float reach = VisionRange;
        if (!clear)
            if (auto hit = engine::Physics::Raycast(origin, forward * c + right * s, VisionRange,
                                                    VisionObstructingLayer))
                reach = hit->distance;
        // Rays are cast in world space but vertices are local: sine goes along x (right) and
        // cosine along z (forward). The two agree as long as the object is not scaled.
        vertices[static_cast<std::size_t>(i) + 1] = engine::Vector3{s, 0, c} * reach;
    }
    // Vertex 0 is the tip. Five rays give four triangles, from (0, 1, 2) to (0, 4, 5).
    for (std::uint32_t k = 0; k + 1 < static_cast<std::uint32_t>(resolution); ++k) {
        triangles.push_back(0);
        triangles.push_back(k + 1);
        triangles.push_back(k + 2);
    }
    // Cleared first so that old triangles never point into the new vertex list.
    VisionConeMesh->Clear();
    VisionConeMesh->SetVertices(std::move(vertices));
    VisionConeMesh->SetTriangles(std::move(triangles));
    VisionConeMesh->RecalculateBounds();
    if (engine::MeshFilter* filter = MeshFilter.get()) filter->SetMesh(VisionConeMesh);
}

}  // namespace Game12
