/*
 * Looks up a sound category's name in a table ordered by enumerator value. The order must follow
 * the enumeration, since nothing checks it: value 4 reads the fifth entry, "MX_Game2". A name too
 * many fails to compile, but one too few leaves an empty name at the end.
 */
#include "game/core/sound/CategorySound.h"

#include <array>

namespace MyLib {

std::string_view CategorySoundName(CategorySound category) {
    static constexpr std::array<std::string_view, kCategorySoundCount> kNames = {
        "Fx_Win",           "Fx_Lose",
        "Fx_Click",         "Fx_GlassBreak",
        "MX_Game2",         "Fx_Scream",
        "Fx_Jump",          "Mx_Game3",
        "Fx_ChooseCase",    "Fx_BreakPartOut",
        "Fx_BreakPartIn",   "Fx_M4Gun",
        "Fx_FootStep",      "Fx_ClockTick",
        "Fx_ClockTickFast", "Fx_CandyCrack1",
        "Fx_CandyCrack2",   "Fx_CandyCrack3",
        "Mx_Game4",         "Fx_ThrowBall",
        "Fx_BallDrop",      "Fx_Voice_TugOfWall",
        "Fx_GetHeart",      "Mx_Game6",
        "Fx_DieSlap",       "Fx_Slap",
        "Fx_NeedleMove",    "Fx_Splash",
        "Fx_JumpBounc",     "Fx_Death",
        "Fx_Fighting",      "Mx_Mingle",
        "Mx_Tension",
    };
    const int index = static_cast<int>(category);
    // Checked before indexing because any int can be cast to the enumeration: 32 still gives
    // "Mx_Tension", 33 does not index the table.
    if (index < 0 || index >= kCategorySoundCount) return "Unknown";
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace MyLib
