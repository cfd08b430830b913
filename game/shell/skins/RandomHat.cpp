/*
 * Hides the whole list of hats, then shows one drawn at random.
 */
#include "game/shell/skins/RandomHat.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"

void RandomHat::StartRandom() {
    if (_allHats.empty()) {
        Log::Warning("RandomHat on '", gameObject()->name(), "' has no hats; nothing changes");
        return;
    }
    for (const auto& h : _allHats)
        if (engine::GameObject* hat = h.get()) hat->SetActive(false);
    // The upper bound is left out of the draw: 4 hats give 0 to 3. An empty list has no valid
    // index, hence the early return.
    if (engine::GameObject* hat = _allHats[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_allHats.size())))].get())
        hat->SetActive(true);
}
