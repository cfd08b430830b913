/*
 * Turns taps on the glass into jumps and decides what each landing means. Update finds the tapped
 * glass and its row, JumpTo starts the tween, and Land either moves on to the next row or ends in
 * FallDown. Two flags gate the input: _isActive covers the life as a whole, _isCanJump closes
 * during each jump. Game2Control owns the current row and the clock, so this class asks it to
 * advance or stop. OnRevive undoes a fall by restoring the start position, the flags and the jump
 * count.
 */
#include "game/minigames/game02_glassbridge/PlayerControl.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game02_glassbridge/AIPlayerController.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/Step.h"
#include "game/minigames/game02_glassbridge/StepObject.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game2 {

void PlayerControl::Awake() {
    I = this;
    _beginPosition = transform()->position();
    _mainCam = engine::Camera::main();
}

void PlayerControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    // Another player may have taken over the shared reference in its own Awake; then it must stay
    // as it is.
    if (I.id() == id()) I.Reset();
}

Plinkar::CharacterMovement* PlayerControl::Movement() const {
    const Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void PlayerControl::Active() {
    _isCanJump = true;
    _isActive = true;
}

void PlayerControl::Update() {
    if (!_isActive || !_isCanJump || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = _mainCam.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()),
                                              kRayLength, _jumpLayer);
    // A tap that misses the glass layer is ignored and leaves the input open.
    if (!hit) return;
    StepObject* glass = hit->gameObject() ? hit->gameObject()->GetComponent<StepObject>() : nullptr;
    // The row is looked up on the glass's direct parent, so a node inserted between the two would
    // make every tap fail here.
    const engine::Transform* parent = glass ? glass->transform()->parent() : nullptr;
    const Step* row = parent ? parent->gameObject()->GetComponent<Step>() : nullptr;
    if (!row || !row->IsCanJump()) return;
    const engine::Vector3 at = glass->transform()->position();
    // Aims at the glass's centre on x and z but at half its height: a centre at y = -0.06, say,
    // gives a landing at -0.03.
    JumpTo({at.x, at.y * 0.5f, at.z}, glass->IsTrueMove(), glass);
}

void PlayerControl::JumpTo(engine::Vector3 target, bool isTrueMove, StepObject* stepObject) {
    // Counted at take-off, not at landing, so a clock that runs out during the first jump already
    // counts as a fall.
    ++_jumpStepCount;
    Sfx::Fx(MyLib::CategorySound::Fx_Jump);
    _isCanJump = false;
    if (Plinkar::CharacterMovement* movement = Movement()) movement->JumpAnim();
    // The glass may be gone by the time the jump ends, so the callback holds a Ref and Land checks
    // it again.
    engine::Ref<StepObject> glass(stepObject);
    _jumpTween = engine::Tween::Jump(transform(), target, _jumpPower, 1, _timeJump)
                     .SetDelay(_timeDelayJump)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this, isTrueMove, glass] { Land(isTrueMove, glass); });
}

// Settles a landing. A true glass is passed to the bots and play goes on. A wrong one breaks in
// either case, and a magic charge decides whether the player falls or continues.
void PlayerControl::Land(bool isTrueMove, const engine::Ref<StepObject>& held) {
    Sfx::Haptic(platform::HapticPreset::LightImpact);
    StepObject* glass = held.get();
    if (isTrueMove) {
        if (AIPlayerController* bots = AIPlayerController::I.get(); bots && glass) bots->AddTrueStep(glass);
        ContinueNextStep();
        return;
    }
    Game2Control* control = Game2Control::I.get();
    if (glass) {
        glass->Break(true, false);
        if (control) control->ShowEffectBreak(glass->transform()->position(), control->ChooseMat());
    }
    const int charges = amountMagicStep;
    // Unspent charges never go below none, so a charge bought later always counts.
    amountMagicStep = std::max(charges - 1, 0);
    // Tests the count from before the spending, so the last charge still saves: with 1 the player
    // goes on and 0 remain, with 0 the player falls.
    if (charges <= 0) {
        FallDown();
        return;
    }
    ContinueNextStep();
    if (glass) glass->ToMagicBlock();
}

void PlayerControl::ContinueNextStep() {
    // Reopened before ActiveStep, because past the last row that leads to the win jump, which
    // closes the input again. The other way round, taps would count during the win jump.
    _isCanJump = true;
    if (Game2Control* control = Game2Control::I.get()) {
        control->DeActiveStep();
        control->ActiveStep(true);
    }
}

void PlayerControl::JumpToWin(engine::Vector3 target, std::function<void()> callBack) {
    Sfx::Fx(MyLib::CategorySound::Fx_Jump);
    if (Plinkar::CharacterMovement* movement = Movement()) movement->JumpAnim();
    _isCanJump = false;
    // Same hop as JumpTo, but it ends in the win animation and the callback instead of Land, so no
    // glass is judged. An empty callback is allowed.
    _jumpTween = engine::Tween::Jump(transform(), target, _jumpPower, 1, _timeJump)
                     .SetDelay(_timeDelayJump)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this, done = std::move(callBack)] {
                         Sfx::Haptic(platform::HapticPreset::LightImpact);
                         Sfx::Named("win");
                         if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
                         if (done) done();
                     });
}

void PlayerControl::FallDown() {
    // Still at the start: there is nothing to fall from.
    if (_jumpStepCount <= 0) return;
    // One loss per life: a landing or the clock after the first fall changes nothing.
    if (_isDead) return;
    _isDead = true;
    _isActive = false;
    _isCanJump = false;
    // The clock can run out in mid-jump; a tween left running would keep steering the body and
    // then call Land.
    _jumpTween.Kill();
    Sfx::Fx(MyLib::CategorySound::Fx_Scream);
    if (Plinkar::CharacterMovement* movement = Movement()) {
        movement->Die();
        movement->AddForce(transform()->up() * -kFallForce);
    }
    if (GameMaster* master = GameMaster::I()) master->GameOver();
    if (Game2Control* control = Game2Control::I.get()) control->StopCountDown();
}

void PlayerControl::ShowWin() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
}

void PlayerControl::OnRevive() {
    _jumpTween.Kill();
    if (Plinkar::CharacterMovement* movement = Movement()) {
        movement->Live();
        movement->RandomIdleAnim();
    }
    transform()->SetPosition(_beginPosition);
    // Back at zero, FallDown does nothing until the player jumps again.
    _jumpStepCount = 0;
    _isDead = false;
    _isCanJump = true;
    _isActive = true;
}

void PlayerControl::ShowHideShopCallback(bool show) {
    // Opening the shop changes nothing; closing it loads the character's items again, as Start
    // does.
    if (show) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

}  // namespace Game2
