/*
 * Hides all listed objects at start, then activates one random pick; if the picked reference is
 * gone, none is shown.
 */
#include "game/shell/components/RandomObject.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"

void RandomObject::Start() {
    if (_allObjects.empty()) {
        Log::Error("RandomObject on ", gameObject()->name(), " has no objects to choose from");
        return;
    }
    for (auto& object : _allObjects)
        if (auto* go = object.get()) go->SetActive(false);
    // The index relies on Range leaving out its upper bound: three objects give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(_allObjects.size()));
    if (auto* go = _allObjects[static_cast<std::size_t>(pick)].get()) go->SetActive(true);
}
