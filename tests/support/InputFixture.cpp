/*
 * Turns gestures into input events, queueing one and then stepping one frame, so a press and its
 * release never share a frame. Longer gestures are chains of these single steps, and the last
 * position of a finger is kept for lifting it later.
 */
#include "tests/support/InputFixture.h"

namespace fifteen::testing {

using engine::InputEvent;
using engine::Vector2;

void InputFixture::SetUp() {
    EngineFixture::SetUp();
    input();
}

engine::InputSystem& InputFixture::input() { return engine().Service<engine::InputSystem>(); }

void InputFixture::TouchDown(Vector2 p, int finger) {
    input().Queue(InputEvent::Down(finger, p));
    // The mask keeps the index within the 32 slots, so finger 32 shares slot 0 with finger 0.
    last_[finger & 31] = p;
    Step();
}

void InputFixture::TouchMove(Vector2 p, int finger) {
    input().Queue(InputEvent::Move(finger, p));
    last_[finger & 31] = p;
    Step();
}

void InputFixture::TouchUp(Vector2 p, int finger) {
    input().Queue(InputEvent::Up(finger, p));
    last_[finger & 31] = p;
    Step();
}

void InputFixture::TouchUp(int finger) { TouchUp(last_[finger & 31], finger); }

void InputFixture::Tap(Vector2 p, int finger) {
    TouchDown(p, finger);
    TouchUp(p, finger);
}

void InputFixture::DragAndHold(Vector2 from, Vector2 to, int frames, int finger) {
    // With zero frames the loop would not run and the finger would never reach the end point.
    frames = frames < 1 ? 1 : frames;
    TouchDown(from, finger);
    // Starts at 1 because the press already covers the start: 0 to 100 in 4 frames visits 25, 50,
    // 75, 100.
    for (int i = 1; i <= frames; ++i) TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
}

void InputFixture::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    DragAndHold(from, to, frames, finger);
    TouchUp(to, finger);
}

void InputFixture::KeyDown(engine::Key key) {
    input().Queue(InputEvent::Pressed(key));
    Step();
}

void InputFixture::KeyUp(engine::Key key) {
    input().Queue(InputEvent::Released(key));
    Step();
}

void InputFixture::PressKey(engine::Key key) {
    KeyDown(key);
    KeyUp(key);
}

}  // namespace fifteen::testing
