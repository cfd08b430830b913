#pragma once

#include "engine/core/Core.h"
#include "engine/core/Prefab.h"

// Makes a rating popup from its template on demand (bound in a scene).
class ZKRate : public engine::Behaviour {
public:
    engine::Prefab ratePopup;
    engine::Ref<engine::Transform> canvasTrans;

    void CallRatePopup();
};
