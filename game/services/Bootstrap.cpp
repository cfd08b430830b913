#include "game/services/Bootstrap.h"

#include "engine/core/Log.h"

namespace fifteen::services {

engine::GameObject* Bootstrap(const BootstrapOptions&) {
    engine::Log::Warning("Services: not built yet; the game runs without ads, analytics or remote values");
    return nullptr;
}

void PumpDevice() {}

}  // namespace fifteen::services
