/*
 * Answers game code's input queries by reading the engine's input service. Queries look the
 * service up on each call and return an empty or false result when there is none, while loading or
 * playing a script goes through system().
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// touches() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Touch> kNoTouches;

}  // namespace

// Unlike the queries, this has no fallback for a missing service.
InputSystem& Input::system() { return Engine::Get().Service<InputSystem>(); }

int Input::touchCount() {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // The size is cast to int so that a negative index is compared as signed. With 2 touches, 0
    // and 1 pass; with no service the list is empty and every index is logged.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input::GetTouch: index ", index, " out of range (", all.size(), " touches)");
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s ? s->touches() : kNoTouches;
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = FindEngineService<InputSystem>();
    // Other button numbers give false, here and in the two queries below.
    return button == 0 && s && s->pointerDown();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = FindEngineService<InputSystem>();
    return button == 0 && s && s->pointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = FindEngineService<InputSystem>();
    return button == 0 && s && s->pointerUp();
}

Vector2 Input::mousePosition() {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s ? s->pointerPosition() : Vector2{0, 0};
}

bool Input::GetKey(Key key) {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s && s->key(key);
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s && s->keyDown(key);
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* s = FindEngineService<InputSystem>();
    return s && s->keyUp(key);
}

bool Input::LoadScript(const std::string& path) { return system().LoadScript(path); }

// The script is taken by value and moved on, so a caller can hand over its own without a copy.
void Input::Play(InputScript script) { system().Play(std::move(script)); }

}  // namespace engine
