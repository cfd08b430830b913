/*
 * Runs the player's throws and decides whose turn comes next. A swipe arrives in ThrowBall, which
 * turns it into a force on the current ball; when a ball comes to rest, BallStop compares the two
 * throw counts and ends the set, reopens the swipe input or lets the bot throw. The counts are
 * thus the whole state of the turn order, and the on-screen counters follow them. The swipe input
 * is shown only while the player may throw. Subscriptions made in Start are undone in OnDestroy.
 */
#include "game/minigames/game04_marbles/PlayerControl.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game04_marbles/Game4Control.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game4 {

namespace {

// Looked up at each use and may be null, so callers check it; the turn logic goes on without a
// display.
PanelInGame* Panel() {
    Game4Control* control = Game4Control::I.get();
    return control ? control->MyPanelInGame() : nullptr;
}

}  // namespace

void PlayerControl::Awake() {
    I = this;
}

void PlayerControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive);
    if (InputThrowBall* input = inputThrowBall.get())
        input->onThrowEvent.Add(this, &PlayerControl::ThrowBall);
    else
        Log::Error("PlayerControl: no swipe input is set; the player cannot throw");
    Ball::OnStopEvent.Add(this, &PlayerControl::BallStop);
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    _countBallThrowPlayer += AmountCheatBall;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

// The ball and shop events are static and outlive this object, so a handler left behind would be
// called on a destroyed component.
void PlayerControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    if (InputThrowBall* input = inputThrowBall.get())
        input->onThrowEvent.Remove(this, &PlayerControl::ThrowBall);
    Ball::OnStopEvent.Remove(this, &PlayerControl::BallStop);
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    if (I.id() == id()) I.Reset();
}

Plinkar::CharacterMovement* PlayerControl::Movement() const {
    const Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

// Replaces the reference to the current ball but does not destroy the previous one. On failure the
// reference ends up empty, which ThrowBall checks before it throws.
void PlayerControl::CreateNewBall() {
    const engine::Transform* at = _posCreateBall.get();
    if (!at || !_ballPrefab.build) {
        Log::Error("PlayerControl: no ball template or creation point is set; there is no ball to throw");
        _currentBall.Reset();
        return;
    }
    engine::GameObject* ball =
        engine::Object::Instantiate(_ballPrefab, at->position(), engine::Quaternion(1, 0, 0, 0));
    _currentBall = ball->GetComponent<Ball>();
    if (!_currentBall) Log::Error("PlayerControl: the ball template has no Ball");
}

void PlayerControl::Init() {
    CreateNewBall();
}

void PlayerControl::ShowCounters() {
    PanelInGame* panel = Panel();
    if (!panel) return;
    if (UIProgressCountBall* mine = panel->UIProgressCountBall())
        mine->Show(_totalBallCharacter, _countBallThrowPlayer);
    if (UIProgressCountBall* bot = panel->UIProgressCountBallEnemy())
        bot->Show(_totalBallCharacter, _countBallThrowBot);
}

// Adds the booster's balls before the set: with 3 per side, 6 turns and a booster of 1 the set
// becomes 4 per side and 8 turns. Turns grow by twice the amount because the bot gets the extra
// balls too. The counters are drawn with nothing thrown.
void PlayerControl::Active() {
    Log::Info("AmountCheatBall: ", AmountCheatBall);
    _totalTurnBall += 2 * AmountCheatBall;
    _totalBallCharacter += AmountCheatBall;
    PanelInGame* panel = Panel();
    if (!panel) return;
    if (UIProgressCountBall* mine = panel->UIProgressCountBall()) mine->Show(_totalBallCharacter);
    if (UIProgressCountBall* bot = panel->UIProgressCountBallEnemy()) bot->Show(_totalBallCharacter);
}

void PlayerControl::Deactive() {
    ShowInput(false);
}

// The same increase during play, but ShowCounters keeps the marks of balls already thrown.
// AmountCheatBall is not reset, so another call adds it again.
void PlayerControl::SetBoosterInGame() {
    _totalTurnBall += 2 * AmountCheatBall;
    _totalBallCharacter += AmountCheatBall;
    ShowCounters();
}

void PlayerControl::ShowInput(bool show) {
    if (InputThrowBall* input = inputThrowBall.get()) input->gameObject()->SetActive(show);
}

void PlayerControl::ThrowBall(engine::Vector3 swipe) {
    // A downward swipe throws nothing; the ball stays ready.
    if (swipe.y < 0.f) return;
    Ball* ball = _currentBall.get();
    // Without a ready ball this swipe is spent on making one. No throw is counted and the input
    // stays open, so the player can swipe again.
    if (!ball || ball->thrown()) {
        Log::Error("PlayerControl: no ball lies ready to throw; a new one is made");
        CreateNewBall();
        return;
    }
    // Closed before the throw so that no second swipe can come in while the ball rolls.
    ShowInput(false);
    // The count before it goes up is the zero-based index of the ball being thrown: the first
    // throw clears dot 0. Raising the count first would mark the wrong dot.
    if (PanelInGame* panel = Panel())
        if (UIProgressCountBall* mine = panel->UIProgressCountBall()) mine->UpdateUI(_countBallThrowPlayer);
    ++_countBallThrowPlayer;
    // Only the height is capped: a swipe of (200, 1500) counts as (200, 1000). With a launch angle
    // of 45 about x, (0, 1000) becomes roughly 707 up and 707 forward.
    rotatedVector = engine::Quat::Euler(desiredBallLaunchAngle) *
                    engine::Vector3(swipe.x, std::min(swipe.y, kMaxSwipeY), 0.f);
    ball->ThrowBall(rotatedVector);
}

void PlayerControl::BallStop() {
    // The stop event does not say whose ball it was, so the counts decide. From 0-0 the player's
    // throw gives 1-0 and the bot follows; at 1-1 the player is next; at 3-3 the six turns are
    // used up and the set ends. The end is tested first, as equal counts would otherwise hand the
    // player another turn.
    if (_countBallThrowPlayer + _countBallThrowBot >= _totalTurnBall) {
        if (Game4Control* control = Game4Control::I.get())
            control->EndGame();
        else
            Log::Error("PlayerControl: the set is over but there is no controller to end it");
        return;
    }
    if (_countBallThrowBot >= _countBallThrowPlayer) {
        StartCoroutine(ShowInputAfter(kNextTurnDelay, true));
        return;
    }
    if (BotController* bot = botController.get())
        bot->ThrowBall();
    else
        Log::Error("PlayerControl: no bot is set; its turn is skipped");
    if (PanelInGame* panel = Panel())
        if (UIProgressCountBall* theirs = panel->UIProgressCountBallEnemy())
            theirs->UpdateUI(_countBallThrowBot);
    ++_countBallThrowBot;
}

// A new turn makes its ball after the pause, just before the input opens. A revive has already
// made one and passes false, so that no second ball appears.
engine::Routine PlayerControl::ShowInputAfter(float seconds, bool newBall) {
    co_await engine::Wait::RealSeconds(seconds);
    if (newBall) CreateNewBall();
    ShowInput(true);
}

void PlayerControl::Win() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
}

// The force points against the player's forward direction, so the hit throws the body backwards.
void PlayerControl::Lose() {
    Sfx::Fx(MyLib::CategorySound::Fx_M4Gun);
    if (Plinkar::Character* c = character.get()) c->Die();
    if (Plinkar::CharacterMovement* movement = Movement())
        movement->AddForce(transform()->forward() * -500.f);
    if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
}

// Starts the set over with both counts at zero but keeps the totals, so balls gained from a
// booster remain.
void PlayerControl::OnRevive() {
    _countBallThrowPlayer = 0;
    _countBallThrowBot = 0;
    PanelInGame* panel = Panel();
    if (panel) {
        if (UIProgressCountBall* mine = panel->UIProgressCountBall()) mine->Show(_totalBallCharacter);
        if (UIProgressCountBall* bot = panel->UIProgressCountBallEnemy()) bot->Show(_totalBallCharacter);
    }
    CreateNewBall();
    StartCoroutine(ShowInputAfter(kReviveInputDelay, false));
}

// Items are loaded again when the shop closes, as the selection may have changed while it was
// open.
void PlayerControl::ShowHideShopCallback(bool show) {
    if (show) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

}  // namespace Game4
