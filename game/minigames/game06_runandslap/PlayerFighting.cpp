/*
 * Runs the player's slaps as a cycle of tap, animation and impact. MoveToPosFight walks to the
 * ring and makes the first slap possible; after that Update spends _actionDone on a tap and
 * OnFinishHit gives it back when the animation reports its hit. Damage is dealt at the impact, not
 * at the tap.
 */
#include "game/minigames/game06_runandslap/PlayerFighting.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/minigames/game06_runandslap/EnemyControl.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/sound/Sfx.h"

namespace Game6 {

void PlayerFighting::OnEnable() {
    if (DetectorAnimationEvent* detector = _detectorAnimEvent.get())
        detector->Regist(this, &PlayerFighting::OnFinishHit);
}

void PlayerFighting::OnDisable() {
    if (DetectorAnimationEvent* detector = _detectorAnimEvent.get())
        detector->Unregist(this, &PlayerFighting::OnFinishHit);
}

void PlayerFighting::MoveToPosFight() {
    engine::Transform* spot = _posPlayerFight.get();
    if (!spot) {
        Log::Error("Game6.PlayerFighting: no fight spot to walk to");
        return;
    }
    engine::Tween::LookAt(transform(), spot->position(), kTurnSeconds);
    engine::Tween::Move(transform(), spot->position(), kWalkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            _actionDone = true;
            // Zero rotation faces along positive z, down the length of the track, whatever way the
            // walk had turned the player.
            engine::Tween::Rotate(transform(), engine::Vector3{0, 0, 0}, kTurnSeconds);
            if (Game6Control* control = Game6Control::I.get()) control->PrepareFight();
            if (Plinkar::Character* c = character.get())
                if (auto* movement = c->Movement().get()) movement->RandomIdleAnim();
        });
}

void PlayerFighting::Update() {
    Game6Control* control = Game6Control::I.get();
    if (!control || control->FightStop || !_isActive || !_actionDone || !engine::Input::GetMouseButtonDown(0))
        return;
    _actionDone = false;
    if (Plinkar::Character* c = character.get())
        if (auto* movement = c->Movement().get()) movement->SlapAnim();
    EnemyControl* enemy = control->EnemyControl();
    // The last slap is recognised at the tap: with 0.15 damage, an opponent at 0.10 is stopped at
    // once and cannot strike back before the impact lands. FightStop also blocks further taps.
    if (enemy && enemy->CurrentHP() <= _damage) {
        enemy->StopFight();
        _isActive = false;
        control->FightStop = true;
        _inActionFinal = true;
    }
}

void PlayerFighting::OnFinishHit(const std::string& text) {
    // Other animation events come through the same callback and must not deal damage.
    if (text != "Hit") return;
    _actionDone = true;
    _inActionFinal = false;
    Sfx::Fx(MyLib::CategorySound::Fx_Slap);
    Game6Control* control = Game6Control::I.get();
    if (EnemyControl* enemy = control ? control->EnemyControl() : nullptr) enemy->TakeDamage(_damage);
}

}  // namespace Game6
