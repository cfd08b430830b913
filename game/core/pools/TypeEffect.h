#pragma once

enum class TypeEffect {
    Eff_Foot_Player = 0,
    Eff_Collect_Banana = 1,
    Eff_Collect_Chest = 2,
    Eff_Collect_Final_Chest = 3,
    Eff_Collect_Coin = 4,
    Eff_Boss_Colision_Ground = 5,
    Eff_Win = 6,
};

// The member's name ("Eff_Win"), or its number for a value outside the list.
const char* TypeEffectName(TypeEffect type);
