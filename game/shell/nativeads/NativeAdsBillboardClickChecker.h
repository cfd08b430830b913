#pragma once

#include "engine/core/Core.h"

// Marks a UI element that the billboard must not lie under while it is shown.
class NativeAdsBillboardClickChecker : public engine::Behaviour {
public:
    bool IsShow() const { return _isShow; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isShow = false;
};
