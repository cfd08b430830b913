/*
 * Gives a contestant a random skin and idle animation in Start, because the character is assigned
 * only after the component is added.
 */
#include "game/minigames/game03_dalgona/Game3Character.h"

namespace Game3 {

void Game3Character::Start() {
    Plinkar::Character* c = character.get();
    if (!c) return;
    c->RandomSkin();
    if (Plinkar::CharacterMovement* movement = c->Movement().get()) movement->RandomIdleAnim();
}

}  // namespace Game3
