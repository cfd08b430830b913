#pragma once

#include "engine/input/Key.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A raw event from the window or a script, in screen pixels (origin bottom-left, y up).
// The left mouse button is reported as finger 0.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        MouseMove,  // the mouse moved with no button held
        KeyDown,
        KeyUp,
        FocusLost,
    };

    Type type = Type::PointerDown;
    int finger = 0;
    Vector2 position{0, 0};
    Key key = Key::None;

    static InputEvent Down(int finger, Vector2 p) { return {Type::PointerDown, finger, p, Key::None}; }
    static InputEvent Move(int finger, Vector2 p) { return {Type::PointerMove, finger, p, Key::None}; }
    static InputEvent Up(int finger, Vector2 p) { return {Type::PointerUp, finger, p, Key::None}; }
    static InputEvent Cancel(int finger) { return {Type::PointerCancel, finger, {0, 0}, Key::None}; }
    static InputEvent Hover(Vector2 p) { return {Type::MouseMove, 0, p, Key::None}; }
    static InputEvent Pressed(Key k) { return {Type::KeyDown, 0, {0, 0}, k}; }
    static InputEvent Released(Key k) { return {Type::KeyUp, 0, {0, 0}, k}; }
    static InputEvent LostFocus() { return {Type::FocusLost, 0, {0, 0}, Key::None}; }
};

}  // namespace engine
