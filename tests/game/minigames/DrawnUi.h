#pragma once

#include <string>
#include <vector>

#include "engine/camera/Rect.h"

namespace engine {
class GameObject;
}

namespace fifteen::testing {

// One graphic of the screen-space canvases as the renderer draws it: bottom canvas first, each tree
// in sibling order, clipped by masks, faded by canvas groups.
struct DrawnElement {
    const engine::GameObject* object = nullptr;
    std::string path;   // for messages: canvas/…/object
    engine::Rect rect;  // screen pixels; a text's is the box of its laid-out lines
    float alpha = 0;
    bool raycast = false;  // catches touches
    bool text = false;
    int order = 0;         // drawing order, 0 first
    bool passing = false;  // a glint that sweeps across (set by the caller): never counts
};

// Everything drawn now; canvases are laid out first.
std::vector<DrawnElement> CollectDrawnUi();

// Texts a player reads and buttons a player taps that lie under another drawn element, or over an
// unrelated one they do not sit on: one line each, empty when the screen is clean.
//
// A text or button may sit on elements drawn before it that hold it whole (a card, a dim) and on the
// pieces of its own button; an opaque holder hides whatever lies below it. A full-screen element that
// catches touches (a modal dim) puts everything drawn before it out of play: what lies behind is not
// checked, though it still counts as drawn. A full-screen element that catches none (a vignette, a
// flash) is a screen effect and never counts, nor does a faint tint (at most half opaque) drawn over.
// While a level is played above the bottom ad zone's strip, full screen means the screen above it.
// A button must also be what a tap on its middle reaches.
std::vector<std::string> OverlapFaults(const std::vector<DrawnElement>& drawn);

}  // namespace fifteen::testing
