/*
 * Translates between keys and their names in both directions. Letters and digits are computed from
 * their place in the enum, and the other named keys come from one small table that both functions
 * search.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct Named {
    Key key;
    std::string_view name;
};

// Order matters for Return, which is listed twice: KeyName takes the first match and gives
// "Return", while KeyFromName accepts "Enter" as well.
constexpr std::array<Named, 10> kSpecial{{
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Return, "Return"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Return, "Enter"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Single characters are tried as letters or digits first; others fall through to the table and
// find nothing there.
std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Relies on A to Z being consecutive in Key: "w" becomes 'W', 22 places after 'A', and so
        // Key::W. The digits work the same way from Alpha0.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
    }
    for (const auto& n : kSpecial)
        if (SameIgnoringCase(n.name, name)) return n.key;
    return std::nullopt;
}

// Values without a name, Key::None among them, give "None", which KeyFromName does not accept
// back.
std::string KeyName(Key key) {
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + (k - static_cast<int>(Key::A))));
    if (k >= static_cast<int>(Key::Alpha0) && k <= static_cast<int>(Key::Alpha9))
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0))));
    for (const auto& n : kSpecial)
        if (n.key == key) return std::string(n.name);
    return "None";
}

}  // namespace engine
