/*
 * Shows one hat at a time by passing a type to ShowByType, where 0 means bare-headed and type n
 * shows object n - 1. A random pick is an int, so it takes the clamping overload.
 */
#include "game/shell/tukkan/CharacterHat.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/shell/tukkan/ShowByType.h"

namespace Tukkan {

void CharacterHat::SetHat(int hat) { ShowByType(hatObjects, std::clamp(hat, 0, 26)); }
void CharacterHat::SetHat(HatType hat) { ShowByType(hatObjects, static_cast<int>(hat)); }
void CharacterHat::RandomHat() { SetHat(engine::Random::Range(0, kHatTypeCount)); }

}  // namespace Tukkan
