#pragma once

#include "engine/core/Core.h"

class SOVoidEvent;

// Forwards a channel to the handlers wired in the scene while it is enabled.
class VoidEventListener : public engine::Behaviour {
public:
    VoidEventListener() = default;
    // A copy listens to the same channel; the scene-bound handlers stay with the original.
    VoidEventListener(const VoidEventListener& other) : Behaviour(other), _channel(other._channel) {}

    // Data assets outlive every scene.
    SOVoidEvent* _channel = nullptr;
    engine::Event<> OnEventRaised;

    void OnEnable() override;
    void OnDisable() override;
    void Respond();
};
