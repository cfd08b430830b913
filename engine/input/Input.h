#pragma once

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// What game code asks of the player's input this frame. Raw queries: the UI does not filter them
// (a tap on a button is also a tap for the world); ask the event system whether a point is over UI.
// With no engine running every query answers "nothing".
class Input {
public:
    static int touchCount();
    // Touch i in the order the touches began; an index out of range is logged and gives an empty touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Button 0 is the primary pointer: the left mouse button, or the first finger to touch the screen.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Plays a JSON input script (see InputScript); false, with a logged error, when it cannot be read.
    static bool LoadScript(const std::string& path);
    static void Play(InputScript script);

    // The running engine's input service (made on first use).
    static InputSystem& system();
};

}  // namespace engine
