#pragma once

#include "engine/core/Event.h"
#include "game/core/SOEvent.h"

// A channel without arguments; whoever holds the asset can raise it.
class SOVoidEvent : public SOEvent {
public:
    engine::Event<> OnEventRaised;

    void RaiseEvent() { OnEventRaised.Raise(); }
};
