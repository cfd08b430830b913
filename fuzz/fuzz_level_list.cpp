// The remote level list: any text gives a list or a bounded reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/core/LevelListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    std::string why;
    const auto list = LevelListParser::Parse(std::string(reinterpret_cast<const char*>(data), size), why);
    if (list && list->size() > LevelListParser::kMaxLevels) std::abort();
    if (!list && why.size() > 1000) std::abort();
    return 0;
}
