/*
 * Takes one bot across the bridge by a chain of jumps, each started by the landing of the one
 * before. AIPlayerJump waits and picks a glass, AutoJump aims at it and JumpTo flies there; the
 * landing leads to another AIPlayerJump, to JumpToWin after the last row, or to FallDown.
 * _jumpStepCount is both the jumps made and the index of the next row, and the true glasses are
 * shared through AIPlayerController.
 */
#include "game/minigames/game02_glassbridge/AIPlayer.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/minigames/game02_glassbridge/AIPlayerController.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/Step.h"
#include "game/minigames/game02_glassbridge/StepObject.h"

namespace Game2 {

void AIPlayer::Start() {
    _isCanJump = true;
    if (Plinkar::Character* c = character.get()) c->RandomSkin();
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomIdleAnim();
}

Plinkar::CharacterMovement* AIPlayer::Movement() const {
    const Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

int AIPlayer::RowCount() const {
    const Game2Control* control = Game2Control::I.get();
    const GameLevel* level = control ? control->GetGameLevel() : nullptr;
    return level ? level->StepCount() : 0;
}

Step* AIPlayer::GetCurrentStep() const {
    const Game2Control* control = Game2Control::I.get();
    const GameLevel* level = control ? control->GetGameLevel() : nullptr;
    return level ? level->StepAt(_jumpStepCount) : nullptr;
}

void AIPlayer::AIPlayerJump() {
    StartCoroutine(IE_AIPlayerJump());
}

engine::Routine AIPlayer::IE_AIPlayerJump() {
    co_await engine::Wait::Seconds(engine::Random::Range(1.f, 3.f));
    Step* row = GetCurrentStep();
    if (!row) co_return;
    StepObject* glass = row->RandomStepObject();
    AIPlayerController* bots = AIPlayerController::I.get();
    const int known = bots ? static_cast<int>(bots->TrueSteps().size()) : 0;
    // With 3 true glasses known, a bot heading for row index 2 takes entry 2, while one heading
    // for index 3 guesses. Index 0 is excluded, so the first row is a guess for each bot.
    if (_jumpStepCount > 0 && _jumpStepCount < known) {
        // Follow the list by position, as found.
        glass = bots->TrueSteps()[static_cast<std::size_t>(_jumpStepCount)].get();
    } else if (bots && glass) {
        // Noted before the jump is made; AddTrueStep drops a wrong guess, so bots behind can
        // follow a right one at once.
        bots->AddTrueStep(glass);
    }
    // A Ref carries the choice over the wait, because the glass may be gone when the routine
    // resumes.
    engine::Ref<StepObject> chosen(glass);
    co_await engine::Wait::Seconds(engine::Random::Range(0.f, 2.f));
    glass = chosen.get();
    if (!glass || glass->IsBroken()) {
        // Broken meanwhile: guess again among those still standing; none left, no more jumps.
        row = GetCurrentStep();
        glass = row ? row->RandomStepObject() : nullptr;
        if (!glass) co_return;
    }
    AutoJump(glass);
}

void AIPlayer::AutoJump(StepObject* currentStep) {
    // _isCanJump is false from takeoff until a landing on a true glass, so a second jump cannot
    // start in the air.
    if (!_isCanJump || !currentStep) return;
    const engine::Vector3 at = currentStep->transform()->position();
    JumpTo({at.x + engine::Random::Range(-1.f, 1.f), at.y * 0.5f, at.z + engine::Random::Range(-1.f, 1.f)},
           currentStep->IsTrueMove(), currentStep);
}

void AIPlayer::JumpTo(engine::Vector3 target, bool isTrueMove, StepObject* stepObject) {
    // Counted at takeoff, so the landing compares jumps made with rows: on a bridge of 5 the fifth
    // landing finds 5 and goes on to the end area.
    ++_jumpStepCount;
    _isCanJump = false;
    if (Plinkar::CharacterMovement* movement = Movement()) movement->JumpAnim();
    engine::Ref<StepObject> glass(stepObject);
    engine::Tween::Jump(transform(), target, _jumpPower, 1, _timeJump)
        .SetDelay(_timeDelayJump)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, isTrueMove, glass] {
            if (isTrueMove) {
                _isCanJump = true;
                if (_jumpStepCount != RowCount())
                    AIPlayerJump();
                else if (const Game2Control* control = Game2Control::I.get())
                    JumpToWin(control->EndMapPos());
                return;
            }
            // The glass may have been broken during the flight; it is then not broken twice, but
            // the bot falls all the same.
            if (StepObject* g = glass.get(); g && !g->IsBroken()) {
                g->Break(true, false);
                if (Game2Control* control = Game2Control::I.get())
                    control->ShowEffectBreak(g->transform()->position(), control->ChooseMat());
            }
            FallDown();
        });
}

void AIPlayer::JumpToWin(engine::Vector3 target) {
    const engine::Vector3 landing =
        target + engine::Vector3{engine::Random::Range(-3.f, 3.f), 0.f, engine::Random::Range(-1.5f, 1.5f)};
    if (Plinkar::CharacterMovement* movement = Movement()) movement->JumpAnim();
    // The landing does not set this back: the crossing is over.
    _isCanJump = false;
    engine::Tween::Jump(transform(), landing, _jumpPower, 1, _timeJump)
        .SetDelay(_timeDelayJump)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
        });
}

void AIPlayer::FallDown() {
    // A bot that has not jumped yet is not on the glass and does not fall.
    if (_jumpStepCount <= 0) return;
    if (Plinkar::CharacterMovement* movement = Movement()) {
        movement->Die();
        movement->AddForce(transform()->up() * -kFallForce);
    }
    engine::GameObject* self = gameObject();
    engine::Tween::DelayedCall(
        self, kHideAfterFall, [self] { self->SetActive(false); }, true);
}

}  // namespace Game2
