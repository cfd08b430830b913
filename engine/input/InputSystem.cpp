/*
 * Builds each frame's touches, primary pointer and key states from raw events. OnInput drives it:
 * it clears what lasted one frame, carries out a pending cancel, lets the providers add to the
 * queue, and passes the queue to Apply. Apply updates the states and hands back the events that
 * must wait, which go to the front of the next frame's queue. The primary pointer is one of the
 * touches, remembered by finger, and its down, held and up flags follow that touch.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"

namespace engine {

void InputSystem::AddProvider(std::shared_ptr<InputProvider> provider) {
    if (provider) providers_.push_back(std::move(provider));
}

// Compares addresses, so the caller needs no shared pointer; an unknown or null pointer removes
// nothing.
void InputSystem::RemoveProvider(const InputProvider* provider) {
    std::erase_if(providers_, [provider](const auto& p) { return p.get() == provider; });
}

void InputSystem::Play(InputScript script) {
    // Has to be the clock that OnInput passes to Poll, or the script's times would be measured
    // from the wrong moment.
    script.SetStartTime(Time::realtimeSinceStartup());
    AddProvider(std::make_shared<InputScript>(std::move(script)));
}

bool InputSystem::LoadScript(const std::string& path) {
    auto script = InputScript::LoadFile(path);
    // LoadFile has already logged the reason.
    if (!script) return false;
    Log::Info("Input script ", path, ": ", script->actionCount(), " actions");
    Play(std::move(*script));
    return true;
}

// Only sets a flag, which a resume does not clear; the next OnInput acts on it.
void InputSystem::OnPause(bool paused) {
    // Losing the app cancels every finger; no frame runs until it comes back, so the cancel shows then.
    if (paused) cancelPending_ = true;
}

// Also finds touches that ended this frame, which Apply tells apart by phase. The pointer is good
// only until touches_ next grows or shrinks.
Touch* InputSystem::FindTouch(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// Runs before any event is applied. Ended touches have been visible for their one frame and go
// now, which frees their finger to begin again. Held keys stay held; only their down and up marks
// are cleared.
void InputSystem::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (auto& k : keys_) k.down = k.up = false;
    pointerDown_ = pointerUp_ = false;
}

// Does nothing for a finger that is not primary. Fingers still down do not take over: the pointer
// stays free until another touch begins. The position is stored here because OnInput can no longer
// look it up through primary_.
void InputSystem::EndPrimary(const Touch& t) {
    if (primary_ && *primary_ == t.fingerId) {
        primary_.reset();
        pointerUp_ = true;
        pointerPosition_ = t.position;
    }
}

void InputSystem::CancelAll() {
    for (auto& t : touches_) {
        // A touch that already ended this frame keeps its phase.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) continue;
        t.phase = TouchPhase::Cancelled;
        EndPrimary(t);
    }
    for (auto& k : keys_)
        if (k.held) {
            k.held = false;
            k.up = true;
        }
}

void InputSystem::Apply(std::vector<InputEvent>& events) {
    // A finger or key gets at most one begin and one end per frame; what follows waits for the next frame,
    // in order.
    std::set<int> fingersDeferred;
    // A finger that began this frame has its later events held back, so that Began is not
    // overwritten before anyone sees it.
    std::set<int> fingersBegun;
    std::set<Key> keysDeferred;
    std::vector<InputEvent> later;
    bool beganPrimaryThisFrame = false;

    for (const InputEvent& e : events) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::PointerDown:
            case T::PointerMove:
            case T::PointerUp:
            case T::PointerCancel: {
                // Once one event of a finger waits, its later ones wait too, or they would
                // overtake it. Down, Up, Down in one frame shows Began, then Ended, then Began
                // over three frames.
                if (fingersDeferred.count(e.finger)) {
                    later.push_back(e);
                    break;
                }
                Touch* t = FindTouch(e.finger);
                const bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
                if (e.type == T::PointerDown) {
                    if (ended) {
                        fingersDeferred.insert(e.finger);
                        later.push_back(e);
                    } else if (t) {
                        Log::Warning("Input: finger ", e.finger, " went down while already down; ignored");
                    } else {
                        touches_.push_back(Touch{e.finger, e.position, {0, 0}, TouchPhase::Began, Time::time()});
                        fingersBegun.insert(e.finger);
                        // A focus loss can free the pointer in the frame it was taken. The flag
                        // then stops a second finger from becoming primary in that same frame; it
                        // is still tracked as a touch.
                        if (!primary_ && !beganPrimaryThisFrame) {
                            primary_ = e.finger;
                            beganPrimaryThisFrame = true;
                            pointerDown_ = true;
                            pointerPosition_ = e.position;
                        }
                    }
                    break;
                }
                if (!t || ended) {
                    if (ended) {
                        fingersDeferred.insert(e.finger);
                        later.push_back(e);
                    }
                    break;  // a move or release of a finger that is not down
                }
                if (fingersBegun.count(e.finger)) {
                    fingersDeferred.insert(e.finger);
                    later.push_back(e);
                    break;
                }
                if (e.type == T::PointerCancel) {
                    t->phase = TouchPhase::Cancelled;
                    EndPrimary(*t);
                    break;
                }
                const Vector2 before = t->position;
                // Adds up over the frame: moves from x 100 to 110 and then 125 give 10 + 15 = 25.
                // A release at a new position counts as movement too.
                t->deltaPosition += e.position - before;
                t->position = e.position;
                if (e.type == T::PointerUp) {
                    t->phase = TouchPhase::Ended;
                    EndPrimary(*t);
                } else if (e.position != before) {
                    t->phase = TouchPhase::Moved;
                }
                break;
            }
            case T::MouseMove:
                // While a touch is primary, the pointer follows that touch and not the free mouse.
                if (!primary_) pointerPosition_ = e.position;
                break;
            case T::KeyDown:
            case T::KeyUp: {
                if (!Valid(e.key)) break;
                if (keysDeferred.count(e.key)) {
                    later.push_back(e);
                    break;
                }
                KeyState& k = keys_[Index(e.key)];
                if (e.type == T::KeyDown) {
                    // Released earlier this frame, so the new press waits for the next one.
                    if (k.up) {
                        keysDeferred.insert(e.key);
                        later.push_back(e);
                    } else if (!k.held) {
                        k.held = k.down = true;
                    }
                } else if (k.held) {
                    // Pressed this frame, so the release waits and the key is seen held for a
                    // frame. A repeated KeyDown on a held key changes nothing.
                    if (k.down) {
                        keysDeferred.insert(e.key);
                        later.push_back(e);
                    } else {
                        k.held = false;
                        k.up = true;
                    }
                }
                break;
            }
            case T::FocusLost:
                CancelAll();
                break;
        }
    }
    // The caller's list comes back holding just the deferred events, in their original order.
    events = std::move(later);
}

void InputSystem::OnInput() {
    BeginFrame();
    // Done before polling, so events arriving in this frame are applied after the cancel.
    if (cancelPending_) {
        cancelPending_ = false;
        CancelAll();
    }
    const double now = Time::realtimeSinceStartup();
    // Loops over a copy, so a provider that adds or removes providers while polled does not upset
    // the loop, and the copy keeps each one alive until it ends.
    for (const auto& p : std::vector(providers_)) p->Poll(now, queue_);
    // A provider's last events are already in queue_ when it is dropped.
    std::erase_if(providers_, [](const auto& p) { return p->finished(); });

    std::vector<InputEvent> events = std::move(queue_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    queue_.clear();
    Apply(events);
    // Deferred events go first next frame, before anything that arrives meanwhile.
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_ = std::move(events);

    if (primary_)
        if (const Touch* t = FindTouch(*primary_)) pointerPosition_ = t->position;
    pointerHeld_ = primary_.has_value();
}

}  // namespace engine
