#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Id of a state or parameter name (32-bit FNV-1a), stable across runs so classes can compute it once.
constexpr int HashName(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
