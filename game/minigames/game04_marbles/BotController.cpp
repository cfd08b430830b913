/*
 * Acts out the bot's turn and its result. A turn shows the marble in the hand and starts the throw
 * animation, then after a delay hides that marble and has BallFly create and throw the real one.
 */
#include "game/minigames/game04_marbles/BotController.h"

#include "game/core/Log.h"
#include "game/shell/sound/Sfx.h"

namespace Game4 {

// Null when the character or its movement is missing, so callers need only one test.
Plinkar::CharacterMovement* BotController::Movement() const {
    const Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void BotController::Start() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomIdleAnim();
    if (Plinkar::Character* c = character.get()) c->RandomSkin();
}

void BotController::ThrowBall() {
    if (engine::GameObject* ball = ballInHand.get()) ball->SetActive(true);
    if (Plinkar::CharacterMovement* movement = Movement()) movement->ThrowAnim();
    StartCoroutine(ReleaseBall());
}

engine::Routine BotController::ReleaseBall() {
    // The wait is in real time, so a changed game time scale does not stretch it.
    co_await engine::Wait::RealSeconds(delayFlyBall);
    // Hidden just before the launch, so that two marbles do not show at the hand.
    if (engine::GameObject* ball = ballInHand.get()) ball->SetActive(false);
    if (BallFly* fly = ballFly.get())
        fly->FlyRandom();
    else
        Log::Error("BotController: no launcher is set; the bot's turn never ends");
}

void BotController::Lose() {
    Sfx::Fx(MyLib::CategorySound::Fx_M4Gun);
    if (Plinkar::Character* c = character.get()) c->Die();
    // Pushes against the bot's own facing, so the body is thrown backwards.
    if (Plinkar::CharacterMovement* movement = Movement())
        movement->AddForce(transform()->forward() * -500.f);
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
}

void BotController::Win() {
    if (Plinkar::CharacterMovement* movement = Movement()) movement->RandomWinAnim();
}

}  // namespace Game4
