#pragma once

#include "engine/math/MathTypes.h"

namespace engine {
class Component;
}
class UICoinBoard;

// The gold coin icon of the shell's coin counters (drawn in its own colours: keep the image white).
inline constexpr const char* kCoinSprite = "ShellCoinGold";
void RegisterCoinSprite();

// The coin board: a dark pill with the coin icon and the count, centred at `position` from `anchor`
// of `parent`.
UICoinBoard* BuildCoinBoard(const engine::Component* parent, engine::Vector2 anchor,
                            engine::Vector2 position);
