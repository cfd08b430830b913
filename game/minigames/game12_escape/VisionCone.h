#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"

namespace Game12 {

// The fan that shows what a guard sees, cut short where a wall stands in the way. Only drawn:
// detection does not use it.
class VisionCone : public engine::Behaviour {
public:
    engine::MaterialPtr VisionConeMaterial;
    float VisionRange = 2.f;
    // Degrees as set; radians once started.
    float VisionAngle = 30.f;
    std::uint32_t VisionObstructingLayer = 0;
    int VisionConeResolution = 120;
    std::shared_ptr<engine::Mesh> VisionConeMesh;
    engine::Ref<engine::MeshFilter> MeshFilter;

    void Start() override;
    void LateUpdate() override;

    void DrawVisionCone();

private:
    // The obstacles stand still, so an unmoved cone keeps its mesh.
    std::uint64_t _drawnVersion = 0;
};

}  // namespace Game12
