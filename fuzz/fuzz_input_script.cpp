// Input scripts: any text gives a script (or a reason), and playing it a minute long is safe.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    std::string error;
    const auto json = engine::ParseJson(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!json) return 0;
    auto script = engine::InputScript::FromJson(*json, "fuzz");
    if (!script) return 0;
    std::vector<engine::InputEvent> events;
    for (int frame = 0; frame < 600 && !script->finished(); ++frame) {
        events.clear();
        script->Poll(frame / 10.0, events);
    }
    return 0;
}
