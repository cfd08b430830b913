#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Reads the remote level list: a JSON array of 32-bit integers (scene indices). A list longer than
// kMaxLevels is trimmed (logged).
class LevelListParser {
public:
    // Far more levels than a round can hold.
    static constexpr std::size_t kMaxLevels = 1000;

    // The indices, or nullopt with what was wrong in `why` (bounded).
    static std::optional<std::vector<int>> Parse(const std::string& text, std::string& why);
};
