/*
 * Loads the character's item first and then has its movement die, logging an error when either the
 * character or its movement is missing.
 */
#include "game/shell/result/RewardResult.h"

void RewardResult::Start() {
    Plinkar::Character* lying = character.get();
    if (!lying) {
        engine::Log::Error("RewardResult: no character is set");
        return;
    }
    lying->LoadItem();
    if (Plinkar::CharacterMovement* movement = lying->Movement().get())
        movement->Die();
    else
        engine::Log::Error("RewardResult: the character has no movement to go limp with");
}
