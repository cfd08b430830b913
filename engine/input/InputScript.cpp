/*
 * Turns timed entries, from JSON or from chained builder calls, into input events delivered frame
 * by frame. The readers check each JSON entry and hand it to the same builder methods that code
 * can call directly, and those append an Action through Add. Poll then sorts the actions by time,
 * starts the due ones and moves each from waiting through started to done, writing events as it
 * goes. The actions share down_, the record of which fingers the script holds and where, so the
 * outcome of one action depends on those before it. The start time has to be set before the first
 * Poll for script times to count from there.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {

namespace {

// Frame times add up in binary; a script time of 1.0 must still land in the frame at 1.0.
constexpr double kSlack = 1e-6;
// Far beyond any screen, and within a float.
constexpr double kMaxCoordinate = 1e6;
// Far more than a run plays; a longer script is trimmed.
constexpr std::size_t kMaxEntries = 100000;

// Tests the range on the double, before narrowing, so the float always holds a finite value. On
// failure out keeps what it had.
bool ReadCoordinate(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > kMaxCoordinate) return false;
    out = static_cast<float>(d);
    return true;
}

// Fills why only on failure, with a phrase that FromJson puts after the entry's index in the log.
// A missing field and one of the wrong type get the same message.
bool ReadNumber(const nlohmann::json& e, const char* name, double& out, std::string& why) {
    auto it = e.find(name);
    if (it == e.end() || !it->is_number()) {
        why = std::string("\"") + name + "\" must be a number";
        return false;
    }
    out = it->get<double>();
    if (!std::isfinite(out)) {
        why = std::string("\"") + name + "\" is not finite";
        return false;
    }
    return true;
}

// A missing field succeeds and leaves out alone, so callers put the default there first. A field
// that is present but bad fails the entry instead of falling back to the default.
bool ReadOptionalNumber(const nlohmann::json& e, const char* name, double& out, std::string& why) {
    return !e.contains(name) || ReadNumber(e, name, out, why);
}

// The size test comes before the indexing, so short arrays are never read past their end. When the
// second number is bad, out.x has already been written; callers drop the whole entry then.
bool ReadPoint(const nlohmann::json& e, const char* name, Vector2& out, std::string& why) {
    auto it = e.find(name);
    if (it == e.end() || !it->is_array() || it->size() != 2 || !ReadCoordinate((*it)[0], out.x) ||
        !ReadCoordinate((*it)[1], out.y)) {
        why = std::string("\"") + name + "\" must be an array of two finite numbers within 1e6";
        return false;
    }
    return true;
}

bool ReadXY(const nlohmann::json& e, Vector2& out, std::string& why) {
    double x = 0, y = 0;
    if (!ReadNumber(e, "x", x, why) || !ReadNumber(e, "y", y, why)) return false;
    // Compared as doubles, since the casts below would lose the exact value and could overflow a
    // float.
    if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
        why = "\"x\" and \"y\" must lie within 1e6";
        return false;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Parses one entry into the script; false with the reason when the entry is unusable.
bool ReadEntry(const nlohmann::json& e, InputScript& script, std::string& why) {
    if (!e.is_object()) {
        why = "not an object";
        return false;
    }
    double at = 0;
    if (!ReadNumber(e, "at", at, why)) return false;
    if (at < 0) {
        why = "\"at\" is negative";
        return false;
    }
    auto type = e.find("type");
    if (type == e.end() || !type->is_string()) {
        why = "\"type\" must be a string";
        return false;
    }
    const std::string kind = type->get<std::string>();
    double finger = 0;
    if (!ReadOptionalNumber(e, "finger", finger, why)) return false;
    // The range is tested before the cast to int, and the floor test refuses fractions: 1.5 has
    // floor 1 and is rejected, while 2.0 passes as finger 2. This runs for every type, so a bad
    // "finger" also rejects a key or focusLost entry.
    if (finger < 0 || finger > 31 || finger != std::floor(finger)) {
        why = "\"finger\" must be a whole number from 0 to 31";
        return false;
    }
    const int f = static_cast<int>(finger);

    if (kind == "tap" || kind == "hold") {
        Vector2 p;
        if (!ReadXY(e, p, why)) return false;
        double duration = 0;
        // Both types become the same touch action but name its length differently: a tap has an
        // optional "hold", a hold has a required "duration". The name is kept so that the error
        // messages quote the field the script's writer used.
        const char* lengthName = kind == "tap" ? "hold" : "duration";
        if (kind == "hold" ? !ReadNumber(e, lengthName, duration, why) : !ReadOptionalNumber(e, lengthName, duration, why))
            return false;
        if (duration < 0) {
            why = std::string("\"") + lengthName + "\" is negative";
            return false;
        }
        script.Tap(at, p, duration, f);
        return true;
    }
    if (kind == "drag" || kind == "swipe") {
        Vector2 from, to;
        if (!ReadPoint(e, "from", from, why) || !ReadPoint(e, "to", to, why)) return false;
        // The default is set first and survives when "duration" is missing: 0.5 s for a drag, 0.15
        // s for a swipe. Apart from that the two types are the same.
        double duration = kind == "drag" ? InputScript::kDragDuration : InputScript::kSwipeDuration;
        if (!ReadOptionalNumber(e, "duration", duration, why)) return false;
        if (duration < 0) {
            why = "\"duration\" is negative";
            return false;
        }
        script.Drag(at, from, to, duration, f);
        return true;
    }
    if (kind == "key") {
        auto key = e.find("key");
        if (key == e.end() || !key->is_string()) {
            why = "\"key\" must be a string";
            return false;
        }
        // Names are resolved while loading, so a misspelled key is reported with its entry and not
        // when the action comes due.
        auto k = KeyFromName(key->get<std::string>());
        if (!k) {
            why = "unknown key \"" + key->get<std::string>() + "\"";
            return false;
        }
        double duration = 0;
        if (!ReadOptionalNumber(e, "duration", duration, why)) return false;
        if (duration < 0) {
            why = "\"duration\" is negative";
            return false;
        }
        script.Press(at, *k, duration);
        return true;
    }
    if (kind == "press" || kind == "move") {
        Vector2 p;
        if (!ReadXY(e, p, why)) return false;
        if (kind == "press") {
            script.PressFinger(at, f, p);
            return true;
        }
        // Zero means the finger jumps to the point in the frame the move comes due.
        double duration = 0;
        if (!ReadOptionalNumber(e, "duration", duration, why)) return false;
        if (duration < 0) {
            why = "\"duration\" is negative";
            return false;
        }
        script.MoveFinger(at, f, p, duration);
        return true;
    }
    if (kind == "release") {
        script.ReleaseFinger(at, f);
        return true;
    }
    if (kind == "focusLost") {
        script.LoseFocus(at);
        return true;
    }
    why = "unknown type \"" + kind + "\"";
    return false;
}

}  // namespace

// The one place where actions enter the list. It notes when an action is earlier than the last
// one, and Poll sorts on seeing that. Returning the script lets calls be chained.
InputScript& InputScript::Add(Action a) {
    // Put in time order before the first poll (stable: events due in one frame go out in the order
    // they were scheduled), so a long script in any order loads in n log n.
    if (!actions_.empty() && a.at < actions_.back().at) sorted_ = false;
    actions_.push_back(a);
    return *this;
}

// Negative lengths become 0 here, which covers direct calls as well as JSON. A NaN length also
// becomes 0, because std::max keeps its first argument when the comparison is false.
InputScript& InputScript::Tap(double at, Vector2 position, double hold, int finger) {
    return Add({Action::Kind::Touch, at, std::max(0.0, hold), finger, position, position});
}

InputScript& InputScript::Hold(double at, Vector2 position, double duration, int finger) {
    return Tap(at, position, duration, finger);
}

// Stores the two end points only; Poll works out the positions between them from the time of each
// frame.
InputScript& InputScript::Drag(double at, Vector2 from, Vector2 to, double duration, int finger) {
    return Add({Action::Kind::Drag, at, std::max(0.0, duration), finger, from, to});
}

InputScript& InputScript::Swipe(double at, Vector2 from, Vector2 to, double duration, int finger) {
    return Drag(at, from, to, duration, finger);
}

// The finger stays at its default of 0 but has no effect, since Begin makes no finger check for
// key actions. A key can therefore be pressed while finger 0 is down.
InputScript& InputScript::Press(double at, engine::Key key, double duration) {
    Action a{Action::Kind::Key, at, std::max(0.0, duration)};
    a.key = key;
    return Add(a);
}

InputScript& InputScript::LoseFocus(double at) { return Add({Action::Kind::FocusLoss, at, 0}); }

InputScript& InputScript::PressFinger(double at, int finger, Vector2 position) {
    return Add({Action::Kind::Press, at, 0, finger, position, position});
}

// The starting point is not known yet, so to fills both places. Begin replaces from with the
// finger's position when the move comes due.
InputScript& InputScript::MoveFinger(double at, int finger, Vector2 to, double duration) {
    return Add({Action::Kind::Move, at, std::max(0.0, duration), finger, to, to});
}

// Carries no position: Poll lifts the finger at the place recorded in down_.
InputScript& InputScript::ReleaseFinger(double at, int finger) {
    return Add({Action::Kind::Release, at, 0, finger});
}

// Only a value that is not an array gives nullopt. Bad entries are left out one by one, so an
// array of nothing but bad entries still gives a script, an empty one that is finished at once.
std::optional<InputScript> InputScript::FromJson(const nlohmann::json& json, const std::string& source) {
    if (!json.is_array()) {
        Log::Error("Input script ", source, ": expected an array of entries");
        return std::nullopt;
    }
    InputScript script;
    std::size_t skipped = 0;
    const std::size_t count = std::min(json.size(), kMaxEntries);
    if (json.size() > kMaxEntries)
        Log::Warning("Input script ", source, ": ", json.size(), " entries; only the first ", kMaxEntries, " are played");
    for (std::size_t i = 0; i < count; ++i) {
        std::string why;
        if (ReadEntry(json[i], script, why)) continue;
        // A script of nothing but bad entries must not flood the log.
        if (++skipped <= 20) Log::Error("Input script ", source, ": entry ", i, " skipped: ", why);
    }
    // With 25 bad entries, the first 20 are logged one by one and this line reports 5 more.
    if (skipped > 20) Log::Error("Input script ", source, ": ", skipped - 20, " more entries skipped");
    return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::string& path) {
    // With an error code passed in, the check reports failure by returning false instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Input script ", path, ": not a file that can be read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!in || !(text << in.rdbuf())) {
        Log::Error("Input script ", path, ": cannot read the file");
        return std::nullopt;
    }
    std::string error;
    const auto json = ParseJson(text.str(), &error);
    if (!json) {
        Log::Error("Input script ", path, ": not valid JSON: ", error.empty() ? "the file is empty" : error);
        return std::nullopt;
    }
    return FromJson(*json, path);
}

// Called once per action, at the first poll in which it is due, because whether a finger is up or
// down depends on the actions played before it. On false, Poll marks the action done without
// sending events.
bool InputScript::Begin(Action& a) {
    const bool needsUp = a.kind == Action::Kind::Touch || a.kind == Action::Kind::Drag || a.kind == Action::Kind::Press;
    const bool needsDown = a.kind == Action::Kind::Move || a.kind == Action::Kind::Release;
    // Uses count and not the index operator, which would add the finger to the map and make it
    // look held.
    const bool isDown = down_.count(a.finger) != 0;
    if (needsUp && isDown) {
        Log::Warning("Input script: finger ", a.finger, " is already down at ", a.at, " s; that touch is skipped");
        return false;
    }
    if (needsDown && !isDown) {
        Log::Warning("Input script: finger ", a.finger, " is not down at ", a.at, " s; the ",
                     a.kind == Action::Kind::Move ? "move" : "release", " is skipped");
        return false;
    }
    // A move goes from wherever the finger is now.
    if (a.kind == Action::Kind::Move) a.from = down_[a.finger];
    return true;
}

// Events are appended in action order, which is by time and then by order of scheduling. That lets
// a finger end one tap and begin another in the same poll: with a tap at 1.0 held for 0.5 and a
// second at 1.5, the first lifts the finger before the second is checked.
void InputScript::Poll(double deviceTime, std::vector<InputEvent>& out) {
    // Script time: device time since the start, plus the slack. A frame at 0.9999995 counts as
    // 1.0000005 and plays an action set for 1.0.
    const double t = deviceTime - start_ + kSlack;
    // Sorting moves actions about, so next_ no longer marks a finished front and has to go back to
    // 0. Stages travel with their actions, so done ones are not played again.
    if (!sorted_) {
        std::stable_sort(actions_.begin(), actions_.end(), [](const Action& a, const Action& b) { return a.at < b.at; });
        sorted_ = true;
        next_ = 0;
    }
    // Done actions at the front are passed over for good, and the loop stops at the first one not due.
    while (next_ < actions_.size() && actions_[next_].stage == 2) ++next_;
    for (std::size_t i = next_; i < actions_.size(); ++i) {
        Action& a = actions_[i];
        if (t < a.at) break;
        // A done action can sit behind one still running. With a hold at 1.0 lasting 5 s and a tap
        // at 2.0, next_ stays at the hold while the finished tap is passed over here.
        if (a.stage == 2) continue;
        const bool begins = a.stage == 0;
        if (begins && !Begin(a)) {
            a.stage = 2;
            continue;
        }
        a.stage = 1;
        // A duration of 0 is over in the poll that begins it, so a plain tap sends Down and Up
        // together. InputSystem then keeps the Up back for the next frame.
        const bool over = t >= a.at + a.duration;
        // The share of the duration that has passed, at most 1, with zero durations kept out of
        // the division. A drag from x 100 to 900 at 2.0 lasting 0.5 has f = 0.25 at 2.125 and
        // stands at x 300.
        const float f = a.duration > 0 ? static_cast<float>(std::min(1.0, (t - a.at) / a.duration)) : 1.0f;
        switch (a.kind) {
            case Action::Kind::Touch:
                if (begins) out.push_back(InputEvent::Down(a.finger, a.from));
                if (over) out.push_back(InputEvent::Up(a.finger, a.from));
                // Also written when the touch is over; the erase after the switch then removes the
                // finger.
                down_[a.finger] = a.from;
                break;
            case Action::Kind::Drag:
                if (begins) out.push_back(InputEvent::Down(a.finger, a.from));
                // The last poll goes to the exact end point, whatever the frame times were. When a
                // drag begins and ends in one poll, Down at from is followed at once by Move and
                // Up at to.
                if (over) {
                    out.push_back(InputEvent::Move(a.finger, a.to));
                    out.push_back(InputEvent::Up(a.finger, a.to));
                } else if (!begins) {
                    // No move goes out in the poll that sends Down; the next one carries the
                    // finger to its place for that time.
                    out.push_back(InputEvent::Move(a.finger, a.from + (a.to - a.from) * f));
                }
                down_[a.finger] = over ? a.to : a.from + (a.to - a.from) * f;
                break;
            case Action::Kind::Press:
                // Needs no test of begins: a press has no duration, so it begins and ends in a
                // single poll.
                out.push_back(InputEvent::Down(a.finger, a.from));
                down_[a.finger] = a.from;
                break;
            case Action::Kind::Move: {
                // Unlike a drag, a move sends an event in its first poll too, as the finger is
                // already down.
                const Vector2 p = over ? a.to : a.from + (a.to - a.from) * f;
                out.push_back(InputEvent::Move(a.finger, p));
                down_[a.finger] = p;
                break;
            }
            case Action::Kind::Release:
                // Begin has made sure that the finger is in down_, so this lookup finds a recorded
                // position.
                out.push_back(InputEvent::Up(a.finger, down_[a.finger]));
                break;
            case Action::Kind::Key:
                if (begins) out.push_back(InputEvent::Pressed(a.key));
                if (over) out.push_back(InputEvent::Released(a.key));
                break;
            case Action::Kind::FocusLoss:
                out.push_back(InputEvent::LostFocus());
                // Losing focus cancels every held touch.
                down_.clear();
                break;
        }
        if (over) {
            a.stage = 2;
            // Press and Move are left out on purpose: their finger stays in down_ after the action
            // is done, and a later move or release relies on that.
            const bool lifts = a.kind == Action::Kind::Touch || a.kind == Action::Kind::Drag ||
                               a.kind == Action::Kind::Release;
            if (lifts) down_.erase(a.finger);
        }
    }
}

// Skipped actions count as done, so they do not keep the script alive. An empty script is finished
// from the start.
bool InputScript::finished() const {
    return std::all_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.stage == 2; });
}

}  // namespace engine
