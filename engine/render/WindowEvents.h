#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace engine {

class GraphicsDevice;
class InputSystem;

// Reads the window's SDL events once per frame: touches, the mouse (as finger 0) and keys go to the
// input module in screen pixels (origin bottom-left); window changes come back for the app to apply.
class WindowEvents {
public:
    WindowEvents();

    struct Changes {
        bool quit = false;
        std::optional<bool> minimised;  // true: minimised, false: restored
        std::optional<bool> focused;
        bool resized = false;
    };
    Changes Pump(InputSystem& input, const GraphicsDevice& device);

private:
    // SDL finger ids to ours: 1, 2, ... (0 is the mouse).
    std::map<std::int64_t, int> fingers_;
    bool mouseHeld_ = false;
};

}  // namespace engine
