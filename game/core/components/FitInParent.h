#pragma once

#include "engine/core/Core.h"

// Shrinks its element, when it must, so that its box fits the height of its parent's with a margin
// above and below; never grows it. For a card whose room can shrink (above the bottom ad zone).
class FitInParent : public engine::Behaviour {
public:
    // Canvas units kept free above and below.
    float _margin = 30;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
};
