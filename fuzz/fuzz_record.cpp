// The saved record's reader and repair: any stored text gives a record, and a repaired record
// reads back cleanly.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/core/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> dropped;
    const auto parsed = engine::ParseJsonRecord(text, &error, dropped);
    if (!parsed) return 0;
    std::vector<std::string> problems;
    const GameData record = GameData::FromJson(*parsed, problems);
    for (const auto& p : problems) (void)engine::Quote(p);

    // What the game saves after a repair must load again without a single repair.
    const std::string saved = record.ToJsonText();
    const auto again = engine::ParseJson(saved, &error);
    if (!again) std::abort();
    std::vector<std::string> second;
    const GameData reread = GameData::FromJson(*again, second);
    if (!second.empty() || reread.ToJsonText() != saved) std::abort();
    return 0;
}
