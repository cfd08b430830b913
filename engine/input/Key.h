#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keys the desktop build reads. Escape doubles as the phone's back key.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Up, Down, Left, Right,
    Escape, Space, Return, Tab, Backspace,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "Escape", "W", "Up", "7"...; names are matched without regard to case. Nullopt when unknown.
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(Key key);

}  // namespace engine
