// Scenario files: any document is read over the defaults, bad entries skipped with a reason.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    std::string error;
    std::vector<std::string> dropped;
    const auto root =
        engine::ParseJsonRecord(std::string(reinterpret_cast<const char*>(data), size), &error, dropped);
    if (!root) return 0;
    platform::Scenario scenario;
    scenario.Apply(*root);
    return 0;
}
