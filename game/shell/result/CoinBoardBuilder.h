#pragma once

#include "engine/math/MathTypes.h"

namespace engine {
class Component;
}
class UICoinBoard;

// The coin board: a dark pill with the coin icon and the count, centred at `position` from `anchor`
// of `parent`.
UICoinBoard* BuildCoinBoard(const engine::Component* parent, engine::Vector2 anchor, engine::Vector2 position);
