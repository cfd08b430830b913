/*
 * Reads the remote rule once, in Start, and switches the two models oppositely, skipping a missing
 * one.
 */
#include "game/shell/characters/Boss.h"

#include "game/core/Static.h"

namespace Plinkar {

void Boss::Start() {
    const bool useNew = Static::IsUseNewBoss();
    if (auto* go = defaultBoss.get()) go->SetActive(!useNew);
    if (auto* go = newBoss.get()) go->SetActive(useNew);
}

}  // namespace Plinkar
