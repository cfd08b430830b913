/*
 * Shows one mask at a time by passing a type to ShowByType, where 0 uncovers the face and type n
 * shows object n - 1. A random pick takes the clamping int overload.
 */
#include "game/shell/tukkan/CharacterMask.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/shell/tukkan/ShowByType.h"

namespace Tukkan {

void CharacterMask::SetMask(int mask) { ShowByType(maskObjects, std::clamp(mask, 0, 9)); }
void CharacterMask::SetMask(MaskType mask) { ShowByType(maskObjects, static_cast<int>(mask)); }
void CharacterMask::RandomMask() { SetMask(engine::Random::Range(0, kMaskTypeCount)); }

}  // namespace Tukkan
