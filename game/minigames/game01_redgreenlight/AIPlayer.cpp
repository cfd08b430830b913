/*
 * Drives a bot through one round from the fixed step: it advances along its own forward axis while
 * the doll's animcor is off, halts while it is on, and is put to one draw per red light in
 * IE_StayOrDie. The flags die and win both end the walking, and each is checked before the other
 * is set, so a bot finishes in one way. Awake looks up the player and the doll, and without either
 * of them the bot stays put.
 */
#include "game/minigames/game01_redgreenlight/AIPlayer.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "game/core/Tag.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"
#include "game/shell/sound/Sfx.h"

namespace {

Plinkar::CharacterMovement* MovementOf(const engine::Ref<Plinkar::Character>& character) {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

}  // namespace

void AIPlayer::Awake() {
    pc = engine::Object::FindObjectOfType<PlayerController>();
    ec = engine::Object::FindObjectOfType<enemCtr>();
    uiManager = engine::Object::FindObjectOfType<UiManager>();
}

void AIPlayer::NewSpeed(float min, float max) {
    speed = engine::Random::Range(min, max);
    // The animation rate follows the speed: 4 m/s plays at 1, and the first draw of 3.4 to 6 gives
    // 0.85 to 1.5.
    speedRunAnim = speed * 0.25f;
}

void AIPlayer::Start() {
    NewSpeed(3.4f, 6.f);
    if (auto* c = character.get()) c->RandomSkin();
    if (auto* movement = MovementOf(character)) movement->RandomIdleAnim();
    isMoving = false;
}

void AIPlayer::FixedUpdate() {
    const PlayerController* player = pc.get();
    const enemCtr* doll = ec.get();
    if (player && player->IsGameRun && !die && !win && doll) {
        if (doll->animcor) {
            if (isMoving)
                if (auto* movement = MovementOf(character)) movement->StopAnim();
            isMoving = false;
            // Drawn again at each step of the red light; the last draw holds for the next green,
            // so later runs are at 3 to 4 m/s.
            NewSpeed(3.f, 4.f);
            if (!onetime) StartCoroutine(IE_StayOrDie());
        } else {
            // Green re-arms the draw, so the next red light can catch this bot again.
            onetime = false;
            transform()->SetPosition(transform()->position() + transform()->forward() * speed * engine::Time::deltaTime());
            if (!isMoving)
                if (auto* movement = MovementOf(character))
                    movement->RandomRunAnim(speedRunAnim, engine::Random::Range(0.f, 0.9f));
            isMoving = true;
        }
    }
    const UiManager* ui = uiManager.get();
    // Stands outside the play condition above, so the end of the time also catches bots once the
    // player's own run is over.
    if (ui && ui->timeCountDown <= 0.f && !win && !die) {
        die = true;
        StartCoroutine(IE_StayOrDie());
    }
}

engine::Routine AIPlayer::IE_StayOrDie() {
    onetime = true;
    // The integer range leaves out its upper end: 1, 2 or 3 comes up and 2 catches the bot. After
    // a timeout die is already set, so the draw only decides whether the run animation starts.
    if (engine::Random::Range(1, 4) == 2) {
        die = true;
        if (auto* movement = MovementOf(character))
            movement->RandomRunAnim(speedRunAnim, engine::Random::Range(0.f, 0.9f));
    }
    co_await engine::Wait::Seconds(engine::Random::Range(0.8f, 1.5f));

    // A red light and the end of the time can both catch a bot: it is shot once.
    if (!die || _isShot) co_return;
    // Example: a bot spared at a red light is still in the wait above when time runs out and
    // starts a second routine. The first to wake takes this flag and the other leaves.
    _isShot = true;
    if (auto* box = boxCollider.get()) box->SetTrigger(true);
    Sfx::NamedOneOfTwo("fire");
    co_await engine::Wait::Seconds(0.1);

    Sfx::NamedOneOfTwo("hit");
    if (auto* fx = _fxBlood.get()) fx->Play();
    if (const UiManager* ui = uiManager.get()) ui->SpawnBlood(transform(), {0, PlayerController::kBloodHeight, 0});
    // Tilts the push by up to 45 degrees to either side: at r = 1 forward and right count equally.
    const float r = engine::Random::Range(-1.f, 1.f);
    if (auto* c = character.get()) c->Die();
    if (auto* movement = MovementOf(character))
        movement->AddForce((transform()->forward() + transform()->right() * r) * PlayerController::kPushForce);
    if (auto* pool = bloodPS.get()) pool->Show(body.get(), PlayerController::kBloodPoolDelay);
    engine::Object::Destroy(gameObject(), kDestroySeconds);
}

void AIPlayer::OnTriggerEnter(engine::Collider& other) {
    // A caught bot is shot wherever it runs.
    if (win || die || !other.gameObject()->CompareTag(Tag::Win)) return;
    win = true;
    transform()->SetRotation(engine::Quat::Euler(0, 180, 0));
    if (auto* movement = MovementOf(character)) movement->RandomWinAnim();
}
