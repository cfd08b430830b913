/*
 * Switches held objects on and off so that at most one shows, and checks the type before touching
 * any of them.
 */
#include "game/shell/characters/HandTools.h"

#include "game/core/Log.h"

namespace Plinkar {

void HandTools::Show(int type) {
    const int count = static_cast<int>(handTools.size());
    // The type may equal count because tools are numbered from 1: with two tools, 2 shows index 1
    // and 3 is rejected.
    if (type < 0 || type > count) {
        Log::Error("Hand tools on '", gameObject()->name(), "': tool type ", type, " is outside the ", count,
                   " tools; ignored");
        return;
    }
    for (int i = 0; i < count; ++i)
        if (auto* go = handTools[static_cast<std::size_t>(i)].get()) go->SetActive(i == type - 1);
}

}  // namespace Plinkar
