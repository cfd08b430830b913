/*
 * Wraps the engine's event; keep the token from Add, as Remove needs it to find the callback.
 */
#pragma once

#include <functional>

#include "engine/core/Event.h"

// A parameterless callback list.
class SimpleEvent {
public:
    using Token = engine::Event<>::Token;

    Token Add(std::function<void()> fn) { return _event.Add(std::move(fn)); }
    void Remove(Token token) { _event.Remove(token); }
    void Run() { _event.Raise(); }

private:
    engine::Event<> _event;
};
