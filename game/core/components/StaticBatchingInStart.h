#pragma once

#include <memory>

#include "engine/core/Core.h"

class Run;

// Combines the static meshes below its object a while after it first appears.
class StaticBatchingInStart : public engine::Behaviour {
public:
    float _delayStart = 0;

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Run> _run;
};
