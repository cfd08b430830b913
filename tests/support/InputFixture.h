#pragma once

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {

// EngineFixture with a finger and a keyboard. Each call queues raw events and runs the frames it names,
// so the event is seen by the frame that the call ends with. Positions are screen pixels, y up.
class InputFixture : public EngineFixture {
protected:
    void SetUp() override;

    engine::InputSystem& input();

    // One frame each.
    void TouchDown(engine::Vector2 position, int finger = 0);
    void TouchMove(engine::Vector2 position, int finger = 0);
    void TouchUp(engine::Vector2 position, int finger = 0);
    void TouchUp(int finger = 0);
    // Down, then up on the next frame (two frames).
    void Tap(engine::Vector2 position, int finger = 0);
    // Down at from, `frames` frames of even steps to `to`, then up at `to` (frames + 2 frames).
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, int finger = 0);
    // Down without lifting: moves then stays held (frames + 1 frames).
    void DragAndHold(engine::Vector2 from, engine::Vector2 to, int frames = 10, int finger = 0);
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    // Down, then up on the next frame.
    void PressKey(engine::Key key);

private:
    engine::Vector2 last_[32]{};
};

}  // namespace fifteen::testing
