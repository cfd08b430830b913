/*
 * Turns the events of the match into the animation and pushes of one team member, all through its
 * character's movement. Fall marks the member as out, and Win and Lose then leave it alone.
 * Without a character the movement steps are skipped, while the flags, the scream and the new
 * parent still apply.
 */
#include "game/minigames/game05_tugofwar/Game5Character.h"

#include "engine/physics/Collider.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"
#include "game/core/sound/SoundManager.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/shell/sound/Sfx.h"

namespace Game5 {

Plinkar::CharacterMovement* Game5Character::Movement() const {
    Plinkar::Character* body = character.get();
    if (!body) {
        Log::Error("Game5Character '", gameObject()->name(), "' has no character");
        return nullptr;
    }
    return body->Movement().get();
}

void Game5Character::Start() {
    if (Plinkar::Character* body = character.get()) body->RandomSkin();
    if (auto* movement = Movement()) movement->RandomIdleAnim();
}

void Game5Character::OnTriggerExit(engine::Collider& other) {
    // Leaving a collider with any other tag does not count as losing the platform.
    if (other.gameObject()->CompareTag(Tag::Ground)) Fall();
}

void Game5Character::StartPull() {
    auto* movement = Movement();
    if (!movement) return;
    movement->Live();
    movement->TugAnim(_isRightSide);
}

void Game5Character::Fall() {
    // Once: a second exit (another platform, or the limp body itself) changes nothing.
    if (_isFall) return;
    _isOut = true;
    _isFall = true;
    if (auto* movement = Movement()) {
        movement->Die();
        movement->AddForce(transform()->forward() * kFallPush);
    }
    Sfx::Fx(MyLib::CategorySound::Fx_Scream);
    // Under the control's transform the member no longer follows the motion of its former parent.
    if (Game5Control* control = Game5Control::I.get()) transform()->SetParent(control->transform(), true);
}

void Game5Character::Win() {
    if (_isOut) return;
    if (auto* movement = Movement()) movement->RandomWinAnim();
}

// Pushes five times as hard as Fall, 500 against 100, and leaves _isOut unset, so only Fall bars a
// member from the end poses.
void Game5Character::Lose() {
    // A member that already fell is limp and on its way down; going limp again would stop it mid-air.
    if (_isOut) return;
    if (auto* movement = Movement()) {
        movement->Die();
        movement->AddForce(transform()->forward() * kLosePush);
    }
}

}  // namespace Game5
