#pragma once

#include <string_view>

namespace MyLib {

// The game's categorised sounds. The prefix tells the usual use (Fx_ effect, Mx_/MX_ music), but any
// member can be played either way.
enum class CategorySound : int {
    Fx_Win = 0,
    Fx_Lose = 1,
    Fx_Click = 2,
    Fx_GlassBreak = 3,
    MX_Game2 = 4,
    Fx_Scream = 5,
    Fx_Jump = 6,
    Mx_Game3 = 7,
    Fx_ChooseCase = 8,
    Fx_BreakPartOut = 9,
    Fx_BreakPartIn = 10,
    Fx_M4Gun = 11,
    Fx_FootStep = 12,
    Fx_ClockTick = 13,
    Fx_ClockTickFast = 14,
    Fx_CandyCrack1 = 15,
    Fx_CandyCrack2 = 16,
    Fx_CandyCrack3 = 17,
    Mx_Game4 = 18,
    Fx_ThrowBall = 19,
    Fx_BallDrop = 20,
    Fx_Voice_TugOfWall = 21,
    Fx_GetHeart = 22,
    Mx_Game6 = 23,
    Fx_DieSlap = 24,
    Fx_Slap = 25,
    Fx_NeedleMove = 26,
    Fx_Splash = 27,
    Fx_JumpBounc = 28,
    Fx_Death = 29,
    Fx_Fighting = 30,
    Mx_Mingle = 31,
    Mx_Tension = 32,
};

inline constexpr int kCategorySoundCount = 33;

// The member's name ("Fx_Click"); "Unknown" for a value outside the enumeration.
std::string_view CategorySoundName(CategorySound category);

}  // namespace MyLib
