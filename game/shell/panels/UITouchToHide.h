#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerHandlers.h"

// An overlay that goes away on a tap: anywhere on the screen, or only on its own graphic.
class UITouchToHide : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    bool byGraphic = false;
    // Scene-bound.
    engine::Event<> onTouch;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;

private:
    void Dismiss();
};
