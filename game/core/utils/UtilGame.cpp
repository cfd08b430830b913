/*
 * Tells whether a touch is on the UI and builds random names from the two syllable tables below.
 */
#include "game/core/utils/UtilGame.h"

#include <array>
#include <cctype>
#include <string_view>

#include "engine/math/Random.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr std::array<std::string_view, 22> kConsonants = {"b", "c", "d", "f", "g", "h", "j",  "k",  "l", "m", "l",
                                                          "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
constexpr std::array<std::string_view, 7> kVowels = {"a", "e", "i", "o", "u", "ae", "y"};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& list) {
    // Range must leave out its upper bound here, as index N lies past the end.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

bool UtilGame::CheckTouchUI() { return engine::EventSystem::current().IsAnyTouchOverUI(); }

std::string UtilGame::GenerateName(int len) {
    std::string first(Pick(kConsonants));
    // toupper is undefined for negative values, hence the unsigned cast; sh becomes SH.
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string name = first;
    name += Pick(kVowels);
    // The first syllable counts as 2, so a len of 5 adds two more. Entries such as sh and ae can
    // make the name longer than len.
    for (int counter = 2; counter < len; counter += 2) {
        name += Pick(kConsonants);
        name += Pick(kVowels);
    }
    return name;
}
