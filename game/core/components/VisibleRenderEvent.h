#pragma once

#include "engine/core/Core.h"

// Reports its renderer coming into and going out of every camera's view.
class VisibleRenderEvent : public engine::Behaviour {
public:
    engine::Event<> OnVisible;
    engine::Event<> OnInvisible;

    void OnBecameVisible() override { OnVisible.Raise(); }
    void OnBecameInvisible() override { OnInvisible.Raise(); }
};
