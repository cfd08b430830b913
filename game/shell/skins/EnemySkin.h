#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"

// An opponent's meshes that can turn grey and back.
class EnemySkin : public engine::Behaviour {
public:
    engine::MaterialPtr grayMat;
    bool grayOnStart = false;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinMeshs;

    void Awake() override;
    void Start() override;

    void ToGrayMaterial();
    void ToDefaultMaterial();
    // Every skinned mesh below the object, inactive ones included.
    void GetSkinnedMeshs();

private:
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, engine::MaterialPtr>> dictDefaultMat;
};
