#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the subtree to this element's graphic (its box, as drawn by the renderer with the graphic's
// sprite); touches outside it reach none of the children. Switched with the component's enabled flag.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

// Clips the subtree to this element's box, with no graphic needed.
class RectMask : public Component {};

}  // namespace engine
