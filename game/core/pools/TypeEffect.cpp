/*
 * Maps each effect to the spelling of its enumerator. The switch has no default, so a compiler can
 * warn about a member left out, and a value outside the enumeration ends at the fallback text.
 */
#include "game/core/pools/TypeEffect.h"

const char* TypeEffectName(TypeEffect type) {
    switch (type) {
        case TypeEffect::Eff_Foot_Player: return "Eff_Foot_Player";
        case TypeEffect::Eff_Collect_Banana: return "Eff_Collect_Banana";
        case TypeEffect::Eff_Collect_Chest: return "Eff_Collect_Chest";
        case TypeEffect::Eff_Collect_Final_Chest: return "Eff_Collect_Final_Chest";
        case TypeEffect::Eff_Collect_Coin: return "Eff_Collect_Coin";
        case TypeEffect::Eff_Boss_Colision_Ground: return "Eff_Boss_Colision_Ground";
        case TypeEffect::Eff_Win: return "Eff_Win";
    }
    return "an unknown effect";
}
