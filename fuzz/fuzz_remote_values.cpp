// Remote configuration: the server's values as a file holds them, and the typed reads of each.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Journal.h"
#include "platform/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every text is also a value as the service holds it.
    const platform::ConfigValue raw(text, platform::ValueSource::Remote);
    (void)raw.BooleanValue();
    (void)raw.LongValue();
    (void)raw.DoubleValue();

    std::string error;
    std::vector<std::string> dropped;
    const auto root = engine::ParseJsonRecord(text, &error, dropped);
    if (!root) return 0;
    platform::RemoteConfig config;
    config.SetServerValues(*root);
    if (root->is_object())
        for (const auto& [key, value] : root->items()) {
            const platform::ConfigValue v(value.is_string() ? value.get<std::string>() : engine::DumpJson(value),
                                          platform::ValueSource::Remote);
            (void)v.BooleanValue();
            (void)v.LongValue();
            (void)v.DoubleValue();
        }
    platform::Journal::Clear();
    return 0;
}
