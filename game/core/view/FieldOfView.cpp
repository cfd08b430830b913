/*
 * Scans for targets in a view cone and draws that cone as a mesh cut off by obstacles. The two
 * jobs run apart: a routine begun in Start refills the target lists after each delay, while
 * LateUpdate rebuilds the mesh. Drawing casts a row of rays through ViewCast and calls FindEdge
 * where two neighbours disagree, then joins the points into a fan. Both jobs use the same radius,
 * angle and obstacle mask, so changing one of these affects detection and picture alike.
 */
#include "game/core/view/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Log.h"

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.f;

// Keeps a target with several colliders from being listed more than once.
bool Listed(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* t) {
    return std::any_of(list.begin(), list.end(), [t](const auto& r) { return r.get() == t; });
}

// True for vectors shorter than about 0.00001; the drawing uses it to spot edge points that were
// not set.
bool IsZero(const engine::Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace

// 90 degrees at 0.5 gives 45 steps and so 46 rays; 45 degrees gives 22.5, which rounds to 22.
int FieldOfView::StepCount(float viewAngle, float meshResolution) {
    return static_cast<int>(std::nearbyint(viewAngle * meshResolution));
}

engine::Vector3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += transform()->eulerAngles().y;
    // Heading 0 points along +z and 90 along +x. The y part is 0, so the rays stay level even when
    // the object tilts.
    return {std::sin(angleInDegrees * kDeg2Rad), 0.f, std::cos(angleInDegrees * kDeg2Rad)};
}

void FieldOfView::Start() {
    _viewMesh = engine::Mesh::Create("View Mesh");
    if (engine::MeshFilter* filter = _viewMeshFilter.get())
        filter->SetSharedMesh(_viewMesh);
    else
        Log::Error("FieldOfView on '" + gameObject()->name() + "': no mesh filter to draw the view on");
    StartCoroutine(FindTargetsWithDelay(kScanDelay));
}

engine::Routine FieldOfView::FindTargetsWithDelay(float delay) {
    for (;;) {
        // The wait comes first, so both lists stay empty until one delay after Start unless a scan
        // is called directly.
        co_await engine::Wait::Seconds(delay);
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    _targetsInViewRadius.clear();
    _visibleTargets.clear();
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(origin, _viewRadius, _targetMask)) {
        engine::Transform* target = collider->transform();
        if (!Listed(_targetsInViewRadius, target)) _targetsInViewRadius.emplace_back(target);
        const engine::Vector3 offset = target->position() - origin;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        // A target on the very same spot has no direction; the zero vector avoids dividing by
        // zero.
        const engine::Vector3 dir = distance > 1e-5f ? offset / distance : engine::Vector3{0, 0, 0};
        // The view angle is split evenly about forward, so 90 admits targets less than 45 degrees
        // off. Forward and offset are full 3D vectors, so height counts too.
        if (!(engine::Vec3::Angle(forward, dir) < _viewAngle * 0.5f)) continue;
        // The ray is only as long as the target is far, so an obstacle behind the target does not
        // hide it.
        if (engine::Physics::Raycast(origin, dir, distance, _obstacleMask)) continue;
        if (!Listed(_visibleTargets, target)) _visibleTargets.emplace_back(target);
    }
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
    const engine::Vector3 dir = DirFromAngle(globalAngle, true);
    const engine::Vector3 origin = transform()->position();
    if (auto hit = engine::Physics::Raycast(origin, dir, _viewRadius, _obstacleMask))
        return {hit->point, hit->distance, globalAngle, true};
    // A miss still yields a point, at full radius, which gives the fan its outer rim.
    return {origin + dir * _viewRadius, _viewRadius, globalAngle, false};
}

FieldOfView::EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast,
                                            const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast.Angle;
    float maxAngle = maxViewCast.Angle;
    EdgeInfo edge;
    for (int i = 0; i < _edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) * 0.5f;
        const ViewCastInfo cast = ViewCast(angle);
        const bool thresholdExceeded = std::abs(minViewCast.Dst - cast.Dst) > _edgeDstThreshold;
        if (cast.Hit == minViewCast.Hit && !thresholdExceeded) {
            minAngle = angle;
            edge.PointA = cast.Point;
        } else {
            maxAngle = angle;
            edge.PointB = cast.Point;
        }
    }
    return edge;
}

void FieldOfView::LateUpdate() {
    DrawFieldOfView();
}

void FieldOfView::DrawFieldOfView() {
    // The mesh is made in Start, so a call before that draws nothing.
    if (!_viewMesh) return;
    const int stepCount = StepCount(_viewAngle, _meshResolution);
    if (stepCount < 1) {
        // The scene's values give no ray to draw: say so once, draw nothing.
        if (!_warnedNoSteps)
            Log::Error("FieldOfView on '" + gameObject()->name() +
                       "': the view angle times the resolution gives no step");
        _warnedNoSteps = true;
        _viewMesh->Clear();
        return;
    }
    const float stepAngleSize = _viewAngle / static_cast<float>(stepCount);
    const float heading = transform()->eulerAngles().y;
    std::vector<engine::Vector3> viewPoints;
    viewPoints.reserve(static_cast<std::size_t>(stepCount) + 8);
    ViewCastInfo oldViewCast;
    for (int i = 0; i <= stepCount; ++i) {
        // With heading 30, angle 90 and 45 steps the rays run from -15 to 75 degrees.
        const float angle = heading - _viewAngle * 0.5f + stepAngleSize * static_cast<float>(i);
        const ViewCastInfo newViewCast = ViewCast(angle);
        if (i > 0) {
            const bool thresholdExceeded = std::abs(oldViewCast.Dst - newViewCast.Dst) > _edgeDstThreshold;
            // Two hits far apart in depth also mean an edge, one obstacle standing before another.
            if (oldViewCast.Hit != newViewCast.Hit ||
                (oldViewCast.Hit && newViewCast.Hit && thresholdExceeded)) {
                const EdgeInfo edge = FindEdge(oldViewCast, newViewCast);
                // Added before the new ray's point so that the outline stays in order of angle, as
                // the triangles join neighbours.
                if (!IsZero(edge.PointA)) viewPoints.push_back(edge.PointA);
                if (!IsZero(edge.PointB)) viewPoints.push_back(edge.PointB);
            }
        }
        viewPoints.push_back(newViewCast.Point);
        oldViewCast = newViewCast;
    }

    const std::size_t vertexCount = viewPoints.size() + 1;
    std::vector<engine::Vector3> vertices(vertexCount);
    std::vector<std::uint32_t> triangles;
    // At least one step means two points or more, so vertexCount is 3 or more and the subtraction
    // cannot wrap.
    triangles.reserve((vertexCount - 2) * 3);
    vertices[0] = {0, 0, 0};
    const engine::Transform* t = transform();
    for (std::size_t i = 0; i < viewPoints.size(); ++i) {
        // Vertices are relative to this object, which is itself vertex 0 at the tip of the fan.
        vertices[i + 1] = t->InverseTransformPoint(viewPoints[i]);
        // The last point starts no triangle: three points give 0-1-2 and 0-2-3.
        if (i + 2 < vertexCount) {
            triangles.push_back(0);
            triangles.push_back(static_cast<std::uint32_t>(i + 1));
            triangles.push_back(static_cast<std::uint32_t>(i + 2));
        }
    }
    // Cleared first so that old triangles cannot refer past the end of a shorter vertex list.
    _viewMesh->Clear();
    _viewMesh->SetVertices(std::move(vertices));
    _viewMesh->SetTriangles(std::move(triangles));
    _viewMesh->RecalculateNormals();
    _viewMesh->RecalculateBounds();
}
