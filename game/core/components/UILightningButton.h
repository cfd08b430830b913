#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

// A shine that sweeps across a button, fading as it goes, again and again while the button is shown.
class UILightningButton : public engine::Behaviour {
public:
    float _posMoveX = 250;
    float _timeMove = 1;
    engine::Ref<engine::Image> _imgMove;

    void Start() override;

private:
    void Sweep();
};
