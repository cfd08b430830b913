/*
 * Subscribes Respond to the channel on enable and unsubscribes on disable. _channel must not
 * change in between, or the removal would miss the channel subscribed to.
 */
#include "game/core/VoidEventListener.h"

#include "game/core/SOVoidEvent.h"

void VoidEventListener::OnEnable() {
    if (_channel) _channel->OnEventRaised.Add(this, &VoidEventListener::Respond);
}

void VoidEventListener::OnDisable() {
    if (_channel) _channel->OnEventRaised.Remove(this, &VoidEventListener::Respond);
}

void VoidEventListener::Respond() { OnEventRaised.Raise(); }
