/*
 * Checks the polled input state frame by frame: touches, the mouse view of the primary touch,
 * keys, and timed scripts built in code or read from JSON. Events enter through the fixture
 * helpers, through input().Queue or through Input::Play, and the tests then read the static Input
 * calls. Queued events and scripts show up only after a Step, whereas the results of TouchDown,
 * TouchMove and TouchUp are read straight after the call. Script times are in seconds, and the
 * expected frame numbers rest on 60 frames per second.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "tests/support/InputFixture.h"

using namespace engine;

namespace {

class InputTest : public fifteen::testing::InputFixture {};

// Searches by finger id because the index in the touch list need not equal the id. A missing
// finger fails the test through ADD_FAILURE, so the Cancelled fallback cannot let a check for
// Cancelled pass unnoticed.
TouchPhase PhaseOf(int finger) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == finger) return t.phase;
    ADD_FAILURE() << "no touch for finger " << finger;
    return TouchPhase::Cancelled;
}

}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    Step(3);
    TouchDown({100, 200});
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vector2{100, 200}));
    EXPECT_FLOAT_EQ(t.beganTime, Time::time());
    // Kept to prove later that beganTime stays at the press and does not follow the current frame.
    const float began = t.beganTime;
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // The delta is the new position minus the last one: (130 - 100, 180 - 200) = (30, -20).
    TouchMove({130, 180});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (Vector2{30, -20}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{130, 180}));

    // A frame without an event for a held finger must turn it Stationary and clear the delta, or
    // the last movement would be applied again.
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(t.beganTime, began);

    // A lifted touch stays listed as Ended for one frame so that polling code can see it. The next
    // Step drops it.
    TouchUp({140, 180});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, (Vector2{140, 180}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// When down, move and up all arrive before one frame, the release is held over to the next frame.
// Otherwise a quick tap would be gone before polling code saw its Began phase.
TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothPhases) {
    input().Queue(InputEvent::Down(0, {10, 10}));
    input().Queue(InputEvent::Move(0, {20, 10}));
    input().Queue(InputEvent::Up(0, {30, 10}));
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 10}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Button 0 and mousePosition follow one primary touch. Finger 3 is queued before finger 5, so the
// pointer sits at (10, 10) and only finger 3 lifting releases the button.
TEST_F(InputTest, OnlyTheFirstNewTouchIsThePrimaryPointer) {
    input().Queue(InputEvent::Down(3, {10, 10}));
    input().Queue(InputEvent::Down(5, {90, 90}));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));

    TouchUp({90, 90}, 5);  // the second finger lifts: the pointer is still held
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    TouchUp({10, 10}, 3);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    TouchDown({50, 50}, 7);  // a new touch with no other down becomes primary
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// Covers the two ways in which held input ends without a release event: a focus loss event and a
// pause of the engine.
TEST_F(InputTest, LosingFocusOrPausingCancelsHeldTouchesAndKeys) {
    TouchDown({10, 10});
    KeyDown(Key::W);
    input().Queue(InputEvent::LostFocus());
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Cancelled);
    // Cancelling counts as a release for the mouse button and for keys, so code waiting for an up
    // edge is not left stuck.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    TouchDown({20, 20}, 1);
    engine().SetPaused(true);
    Step();  // no frame runs while paused
    engine().SetPaused(false);
    // The cancel caused by the pause becomes visible in the first frame that runs after it.
    Step();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Cancelled);
    // The late release of a cancelled finger changes nothing.
    TouchUp({20, 20}, 1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Keys follow the same rule as touches: a press and release queued together are spread over two
// frames. The third frame shows that the up edge lasts for one frame only.
TEST_F(InputTest, KeysAreDownHeldAndUpOnSeparateFrames) {
    input().Queue(InputEvent::Pressed(Key::Escape));
    input().Queue(InputEvent::Released(Key::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (const char* name : {"Escape", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "7"}) {
        auto k = KeyFromName(name);
        ASSERT_TRUE(k) << name;
        EXPECT_EQ(KeyName(*k), name);
    }
    // Lookup accepts a different letter case, while KeyName gives back the spelling used in the
    // list above.
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_FALSE(KeyFromName("Hyper"));
}

// Finger id 0 is also a real id, as other tests use it, so the logged error is what tells a bad
// index from a touch.
TEST_F(InputTest, GetTouchOutOfRangeIsLoggedAndEmpty) {
    const Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "out of range"));
}

// At 60 frames per second, 1.0 s is frame 60, 2.0 s is frame 120 and 3.0 s is frame 180. The drag
// lasts 0.5 s, or 30 frames, and so ends at frame 150.
TEST_F(InputTest, ScriptedTouchesArriveAtTheFramesTheyName) {
    InputScript script;
    script.Tap(1.0, {540, 960}).Drag(2.0, {100, 100}, {400, 100}, 0.5).Press(3.0, Key::Escape);
    Input::Play(std::move(script));

    int frame = 0;
    int tapFrame = -1, dragStart = -1, dragEnd = -1, keyFrame = -1;
    float midDragX = 0;
    while (frame < 240) {
        Step();
        ++frame;
        // The tap and the drag both press button 0, so the position tells them apart.
        if (Input::GetMouseButtonDown(0) && Input::mousePosition() == Vector2{540, 960}) tapFrame = frame;
        if (Input::GetMouseButtonDown(0) && Input::mousePosition() == Vector2{100, 100}) dragStart = frame;
        // Fifteen frames are 0.25 s, half of the drag, so x should be 100 + 300 * 0.5 = 250.
        if (dragStart > 0 && frame == dragStart + 15) midDragX = Input::mousePosition().x;
        if (Input::GetMouseButtonUp(0) && Input::mousePosition() == Vector2{400, 100}) dragEnd = frame;
        if (Input::GetKeyDown(Key::Escape)) keyFrame = frame;
    }
    EXPECT_EQ(tapFrame, 60);
    EXPECT_EQ(dragStart, 120);
    EXPECT_EQ(dragEnd, 150);
    EXPECT_NEAR(midDragX, 250, 1);  // halfway through the half-second drag
    EXPECT_EQ(keyFrame, 180);
}

// One bad entry must not lose the rest of the script. Entries count from zero: 0, 6 and 7 are
// kept, which makes three actions, and 1 to 5 each log one error.
TEST_F(InputTest, JsonScriptSkipsBadEntriesWithAReason) {
    const auto json = nlohmann::json::parse(R"([
        {"at": 0.5, "type": "tap", "x": 10, "y": 20},
        {"at": -1, "type": "tap", "x": 10, "y": 20},
        {"at": 1, "type": "fly"},
        {"at": 1, "type": "drag", "from": [1, 2], "to": "far"},
        {"at": 1, "type": "key", "key": "Hyper"},
        "junk",
        {"at": 2, "type": "swipe", "from": [0, 0], "to": [0, 500]},
        {"at": 3, "type": "key", "key": "escape", "duration": 0.1}
    ])");
    auto script = InputScript::FromJson(json, "test.json");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->actionCount(), 3u);
    EXPECT_EQ(log().CountLevel(LogLevel::Error), 5);
    EXPECT_TRUE(log().Contains("entry 1 skipped: \"at\" is negative"));
    EXPECT_TRUE(log().Contains("entry 2 skipped: unknown type \"fly\""));
    EXPECT_TRUE(log().Contains("entry 4 skipped: unknown key \"Hyper\""));

    // The top level has to be an array; an object gives no script at all, unlike a bad entry
    // inside an array.
    EXPECT_FALSE(InputScript::FromJson(nlohmann::json::object(), "obj.json"));
}

TEST_F(InputTest, LoadScriptReadsAFileAndRefusesAMissingOrBrokenOne) {
    const std::string path = ::testing::TempDir() + "input_script_test.json";
    {
        // The inner scope closes the stream, which flushes the text to disk before LoadScript
        // reads it.
        std::ofstream out(path);
        out << R"([{"at": 0.25, "type": "tap", "x": 5, "y": 6}])";
    }
    ASSERT_TRUE(Input::LoadScript(path));
    bool seen = false;
    // The tap is due at 0.25 s, about frame 15, so 30 frames leave room while still ending the
    // loop if it never comes.
    for (int i = 0; i < 30 && !seen; ++i) {
        Step();
        seen = Input::GetMouseButtonDown(0);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(Input::mousePosition(), (Vector2{5, 6}));

    EXPECT_FALSE(Input::LoadScript(path + ".missing"));
    {
        std::ofstream out(path);
        // Cut off in the middle of an object, so parsing itself fails rather than the check of an
        // entry.
        out << "[{\"at\": 1,";
    }
    EXPECT_FALSE(Input::LoadScript(path));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not valid JSON"));
    std::remove(path.c_str());
}

namespace {

// Unlike PhaseOf, a missing finger is a normal answer here, since the loop below also runs before
// the press and after the release. The result is used before the next Step and not kept.
const Touch* TouchOf(int finger) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == finger) return &t;
    return nullptr;
}

}  // namespace

// Finger 1 is pressed, moved and released by separate entries while finger 0 taps in between,
// which shows that scripted fingers do not disturb each other.
TEST_F(InputTest, OneFingerHoldsAndSteersWhileAnotherTaps) {
    const auto json = nlohmann::json::parse(R"([
        {"at": 1.0, "type": "press", "finger": 1, "x": 200, "y": 300},
        {"at": 1.5, "type": "move", "finger": 1, "x": 300, "y": 300, "duration": 0.5},
        {"at": 1.75, "type": "tap", "finger": 0, "x": 900, "y": 900},
        {"at": 2.5, "type": "move", "finger": 1, "x": 300, "y": 500},
        {"at": 3.0, "type": "release", "finger": 1}
    ])");
    auto script = InputScript::FromJson(json, "fingers.json");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->actionCount(), 5u);
    Input::Play(std::move(script.value()));

    // Finger 1 per frame (x, y, phase), and the frame time of finger 0's tap.
    struct Seen {
        double at;
        Vector2 p;
        TouchPhase phase;
    };
    std::vector<Seen> held;
    double tapAt = -1;
    Vector2 heldAtTap{0, 0};
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        if (const Touch* t = TouchOf(1)) held.push_back({Time::time(), t->position, t->phase});
        if (const Touch* t = TouchOf(0); t && t->phase == TouchPhase::Began) {
            tapAt = Time::time();
            EXPECT_EQ(t->position, (Vector2{900, 900}));
            // The slow move runs from 1.5 s to 2.0 s, so at 1.75 s x should be 200 + 100 * 0.5 =
            // 250.
            heldAtTap = TouchOf(1) ? TouchOf(1)->position : Vector2{0, 0};
        }
    }
    ASSERT_FALSE(held.empty());
    EXPECT_NEAR(held.front().at, 1.0, 0.02);
    EXPECT_EQ(held.front().p, (Vector2{200, 300}));
    EXPECT_EQ(held.front().phase, TouchPhase::Began);
    // The tap comes halfway through the slow move, which the held finger keeps making.
    EXPECT_NEAR(tapAt, 1.75, 0.02);
    EXPECT_NEAR(heldAtTap.x, 250, 3);
    for (const Seen& s : held) {
        // Between the end of the slow move at 2.0 s and the jump at 2.5 s the finger rests. The
        // 0.05 s margins keep frames next to those events out of the check.
        if (s.at > 2.05 && s.at < 2.45) {
            EXPECT_EQ(s.p, (Vector2{300, 300})) << s.at;
            EXPECT_EQ(s.phase, TouchPhase::Stationary) << s.at;
        }
        // A move without a duration arrives at once. The samples include the final Ended one, so a
        // release without coordinates must also keep the last position.
        if (s.at > 2.55) {
            EXPECT_EQ(s.p, (Vector2{300, 500})) << s.at;
        }
    }
    EXPECT_NEAR(held.back().at, 3.0, 0.02);
    EXPECT_EQ(held.back().phase, TouchPhase::Ended);
    EXPECT_EQ(log().CountLevel(LogLevel::Warning), 0);
}

// Events that clash with a finger's state are dropped one by one and the script goes on. The move,
// the early release and the tap give one warning each, so three in all.
TEST_F(InputTest, FingerEventsThatDoNotFitTheFingersStateAreSkippedWithAWarning) {
    InputScript script;
    script
        .MoveFinger(0.1, 2, {5, 5})  // never pressed
        .ReleaseFinger(0.2, 2)       // never pressed
        .PressFinger(0.3, 0, {10, 10})
        .Tap(0.4, {50, 50})  // finger 0 is held by the press
        .ReleaseFinger(0.5, 0);
    Input::Play(std::move(script));
    StepSeconds(0.35);
    EXPECT_EQ(Input::touchCount(), 1);
    // Now at about 0.45 s, past the skipped tap: the pointer must still be at the press, not at
    // (50, 50).
    StepSeconds(0.1);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));
    StepSeconds(0.2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log().CountLevel(LogLevel::Warning), 3);
    EXPECT_TRUE(log().Contains("finger 2 is not down at 0.1 s; the move is skipped"));
    EXPECT_TRUE(log().Contains("finger 0 is already down at 0.4 s"));
}
