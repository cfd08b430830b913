#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"

// A view cone: five times a second it lists the targets within reach and those it can see (inside
// the angle, nothing in between); each frame it draws a flat fan of what it sees, cut by obstacles,
// with extra rays that find the obstacles' edges. It knows nothing of the game.
class FieldOfView : public engine::Behaviour {
public:
    struct ViewCastInfo {
        engine::Vector3 Point{0, 0, 0};
        float Dst = 0.f;
        float Angle = 0.f;
        bool Hit = false;
    };
    struct EdgeInfo {
        engine::Vector3 PointA{0, 0, 0};
        engine::Vector3 PointB{0, 0, 0};
    };

    std::uint32_t _targetMask = 0;
    std::uint32_t _obstacleMask = 0;
    float _viewAngle = 90.f;
    float _viewRadius = 5.f;
    engine::Ref<engine::MeshFilter> _viewMeshFilter;
    float _meshResolution = 0.5f;
    float _edgeDstThreshold = 0.5f;
    int _edgeResolveIterations = 4;

    static constexpr float kScanDelay = 0.2f;

    const std::vector<engine::Ref<engine::Transform>>& TargetsInViewRadius() const {
        return _targetsInViewRadius;
    }
    const std::vector<engine::Ref<engine::Transform>>& VisibleTargets() const { return _visibleTargets; }
    float ViewAngle() const { return _viewAngle; }
    float ViewRadius() const { return _viewRadius; }
    const std::shared_ptr<engine::Mesh>& ViewMesh() const { return _viewMesh; }

    // Rays of the fan minus one: the angle times the resolution, rounded half to even.
    static int StepCount(float viewAngle, float meshResolution);
    // The direction of a heading in degrees; a local heading counts from the object's own.
    engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    void Start() override;
    void LateUpdate() override;

    // One scan of both lists (the routine runs it every kScanDelay).
    void FindVisibleTargets();
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;

private:
    engine::Routine FindTargetsWithDelay(float delay);

    std::vector<engine::Ref<engine::Transform>> _targetsInViewRadius;
    std::vector<engine::Ref<engine::Transform>> _visibleTargets;
    std::shared_ptr<engine::Mesh> _viewMesh;
    bool _warnedNoSteps = false;
};
