#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Game2 {

class EffectBreak;
class GameLevel;

// The bridges of the glass bridge scene and their props.
namespace BridgeBuilder {

// The layer of the glasses (the player's taps hit only it) and of the flying shards (they hit nothing).
inline constexpr int kGlassLayer = 8;
inline constexpr int kShardLayer = 9;

// A bridge: one row per entry of `lanes` (the glasses of that row), its clock, inactive.
GameLevel* BuildLevel(const std::string& name, const std::vector<int>& lanes, int totalTime);
// The shattered glass copied at every break: shards that fall through nothing but the void. Inactive.
EffectBreak* BuildEffectBreak();

}  // namespace BridgeBuilder

}  // namespace Game2
