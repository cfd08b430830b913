#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputProvider.h"
#include "engine/input/Touch.h"

namespace engine {

class InputScript;

// The frame's touches, pointer and keys, built in the input phase from the raw events that the
// providers and Queue() delivered since the previous frame. A finger that goes down and up within one
// frame still shows Began in one frame and Ended in the next; so does a key.
class InputSystem : public EngineSystem {
public:
    static constexpr int kOrder = -100;
    int order() const override { return kOrder; }
    void OnInput() override;
    void OnPause(bool paused) override;

    // Raw events for the next input phase.
    void Queue(const InputEvent& e) { queue_.push_back(e); }
    void AddProvider(std::shared_ptr<InputProvider> provider);
    void RemoveProvider(const InputProvider* provider);
    // Plays a script; its times count device seconds from now.
    void Play(InputScript script);
    // Loads and plays a JSON script; false, with a logged error, when the file cannot be used.
    bool LoadScript(const std::string& path);

    // Touches in the order they began; ended and cancelled ones stay for the frame of their end.
    const std::vector<Touch>& touches() const { return touches_; }

    // The primary pointer: the first touch to begin while no other was primary (the mouse is finger 0).
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vector2 pointerPosition() const { return pointerPosition_; }

    bool key(Key k) const { return Valid(k) && keys_[Index(k)].held; }
    bool keyDown(Key k) const { return Valid(k) && keys_[Index(k)].down; }
    bool keyUp(Key k) const { return Valid(k) && keys_[Index(k)].up; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static bool Valid(Key k) { return k != Key::None && static_cast<int>(k) < kKeyCount; }
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }

    Touch* FindTouch(int finger);
    void BeginFrame();
    void Apply(std::vector<InputEvent>& events);
    void CancelAll();
    void EndPrimary(const Touch& t);

    std::vector<std::shared_ptr<InputProvider>> providers_;
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::array<KeyState, kKeyCount> keys_{};
    std::optional<int> primary_;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    Vector2 pointerPosition_{0, 0};
    bool cancelPending_ = false;
};

}  // namespace engine
