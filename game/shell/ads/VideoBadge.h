#pragma once

#include "engine/math/MathTypes.h"

namespace engine {
class Component;
}

// The pink "AD" tag with a play mark that says a button costs a video.
void BuildVideoBadge(const engine::Component* parent, engine::Vector2 anchor, engine::Vector2 position,
                     float scale = 1.f);
