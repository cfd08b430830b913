#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputProvider.h"
#include "engine/input/Key.h"

namespace engine {

// Timed touches, drags, swipes and key presses for headless runs and tests. Times are seconds of
// device time from the moment the script starts playing; positions are screen pixels (y up).
// An action due at t reaches the game in the first frame whose device time is at least t.
//
// JSON form: an array of entries, each with "at" (seconds) and "type":
//   {"at": 1.0, "type": "tap", "x": 540, "y": 960}                 optional "hold" (seconds, default 0)
//   {"at": 2.0, "type": "hold", "x": 540, "y": 960, "duration": 1.5}
//   {"at": 3.0, "type": "drag", "from": [100, 200], "to": [900, 200], "duration": 0.5}
//   {"at": 4.0, "type": "swipe", "from": [540, 1200], "to": [540, 400]}   duration defaults to 0.15
//   {"at": 5.0, "type": "key", "key": "Escape"}                    optional "duration" (seconds, default 0)
//   {"at": 6.0, "type": "focusLost"}
// Per finger, so one finger can hold and steer while another taps:
//   {"at": 7.0, "type": "press", "finger": 1, "x": 200, "y": 300}
//   {"at": 7.5, "type": "move", "finger": 1, "x": 260, "y": 420}    optional "duration" (default 0: at once)
//   {"at": 9.0, "type": "release", "finger": 1}
// A move starts from wherever its finger is when the move begins. Touch entries take an optional "finger"
// (default 0, the mouse's finger). Bad entries are logged and skipped; so are, when they come due, a press
// of a finger that is down and a move or release of one that is not.
class InputScript : public InputProvider {
public:
    static constexpr double kSwipeDuration = 0.15;
    static constexpr double kDragDuration = 0.5;

    // A press and release at one point; a hold of 0 releases on the next frame.
    InputScript& Tap(double at, Vector2 position, double hold = 0, int finger = 0);
    InputScript& Hold(double at, Vector2 position, double duration, int finger = 0);
    // Down at from, moving in a straight line every frame, up at to after duration.
    InputScript& Drag(double at, Vector2 from, Vector2 to, double duration = kDragDuration, int finger = 0);
    InputScript& Swipe(double at, Vector2 from, Vector2 to, double duration = kSwipeDuration, int finger = 0);
    InputScript& Press(double at, Key key, double duration = 0);
    InputScript& LoseFocus(double at);
    InputScript& PressFinger(double at, int finger, Vector2 position);
    InputScript& MoveFinger(double at, int finger, Vector2 to, double duration = 0);
    InputScript& ReleaseFinger(double at, int finger);

    static std::optional<InputScript> FromJson(const nlohmann::json& json, const std::string& source);
    static std::optional<InputScript> LoadFile(const std::string& path);

    void SetStartTime(double deviceTime) { start_ = deviceTime; }
    std::size_t actionCount() const { return actions_.size(); }

    void Poll(double deviceTime, std::vector<InputEvent>& out) override;
    bool finished() const override;

private:
    struct Action {
        enum class Kind { Touch, Drag, Key, FocusLoss, Press, Move, Release };
        Kind kind;
        double at;
        double duration;
        int finger = 0;
        Vector2 from{0, 0};
        Vector2 to{0, 0};
        Key key = Key::None;
        int stage = 0;  // 0 waiting, 1 started, 2 done
    };
    InputScript& Add(Action a);
    // False (logged) when the action does not fit the fingers' state at the moment it comes due.
    bool Begin(Action& a);

    std::vector<Action> actions_;
    bool sorted_ = true;
    std::size_t next_ = 0;  // every action before it is done
    std::map<int, Vector2> down_;  // fingers held by the script, with where they are
    double start_ = 0;
};

}  // namespace engine
