/*
 * Turns the decimal text of a pool key into the key, accepting it only when the whole text is the
 * number: "12" converts, "12a" and " 12" do not.
 */
#include "game/core/pools/EnumManager.h"

#include <charconv>
#include <string>

#include "game/core/Log.h"

std::optional<TypePool> EnumManager::ConvertToPool(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Error("EnumManager: '", std::string(text.substr(0, 32)), "' is not a pool key");
        return std::nullopt;
    }
    return static_cast<TypePool>(value);
}
