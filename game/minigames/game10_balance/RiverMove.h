#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/MeshRenderer.h"

namespace Game10 {

// Scrolls the river's texture so the water flows.
class RiverMove : public engine::Behaviour {
public:
    float _speedMove = 1.f;

    void Awake() override { _meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>(); }
    void Update() override;

private:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace Game10
