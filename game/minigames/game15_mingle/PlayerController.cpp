/*
 * Drives the player through one mingle: Init puts it at the start, SetActive lets Update steer it,
 * and EndGame or a room's judgement decides its death. The flag isActive gates steering alone,
 * while isDied blocks a second death and must be set for StandUp to act. Death and revival also
 * move the body between parents, so it can be carried by whatever it died on.
 */
#include "game/minigames/game15_mingle/PlayerController.h"

#include "engine/math/QuaternionMath.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game15_mingle/DeathSounds.h"

namespace Game15 {

void PlayerController::Awake() {
    I = this;
}

void PlayerController::OnDestroy() {
    // A newer instance may already have taken I, so it is cleared just when it still points here.
    if (I.get() == this) I.Reset();
}

void PlayerController::Start() {
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerController::Update() {
    if (!isActive) return;
    engine::Joystick* stick = joystick.get();
    CharacterMovement* m = characterMovement.get();
    if (!stick || !m) return;
    const float h = stick->Horizontal(), v = stick->Vertical();
    if (h == 0.f && v == 0.f) {
        m->AnimRunNormal(false);
        return;
    }
    m->AnimRunNormal(true);
    // Normalizing drops how far the stick is pushed, so speed is the same at half and full tilt. A
    // zero stick has returned above, as it has no direction to normalize.
    const engine::Vector3 direction = glm::normalize(engine::Vector3{h, 0, v});
    m->Move(direction * engine::Time::deltaTime());
    engine::Transform* t = transform();
    // At 12 per second and a 0.02 s frame this closes 0.24 of the remaining angle. The cap at 1
    // keeps a long frame from overshooting.
    t->SetRotation(glm::slerp(t->rotation(), engine::Quat::LookRotation(direction),
                              std::min(1.f, rotationSpeed * engine::Time::deltaTime())));
}

void PlayerController::Init() {
    SetActive(false);
    inRoom = false;
    CharacterMovement* m = characterMovement.get();
    if (m) m->SetNav(false);
    engine::Transform* t = transform();
    // Death may have left the player under a room or the hall, so it is detached before the world
    // start position is set.
    t->SetParent(nullptr, true);
    t->SetPosition(startPos);
    t->SetRotation(engine::Quaternion{1, 0, 0, 0});
    if (m) m->Live();
    isDied = false;
}

void PlayerController::SetActive(bool active) {
    isActive = active;
    if (engine::Joystick* stick = joystick.get()) stick->gameObject()->SetActive(active);
    if (engine::GameObject* hint = tut.get()) hint->SetActive(active);
    if (CharacterMovement* m = characterMovement.get()) m->SetNav(active);
}

void PlayerController::EndGame() {
    // A player inside a room is judged by Room::EndGame; this handles one left outside, whose body
    // goes to the hall.
    if (inRoom) return;
    TakeDamage();
    SourceAttack(hall.get());
}

void PlayerController::TakeDamage() {
    if (isDied) return;
    if (CharacterMovement* m = characterMovement.get()) m->Die();
    isDied = true;
    SetActive(false);
    DeathSounds::Play(*this);
}

void PlayerController::SourceAttack(engine::Transform* source) {
    transform()->SetParent(source, true);
}

void PlayerController::ActiveBoosterSpeed(float increase) {
    GamePlayControl::IsStartWithBooster = true;
    if (CharacterMovement* m = characterMovement.get()) m->IncreaseSpeed(increase);
    if (engine::GameObject* button = boosterSpeedInGame.get()) button->SetActive(false);
}

void PlayerController::Win() {
    if (CharacterMovement* m = characterMovement.get()) m->AnimVictory();
}

void PlayerController::StandUp() {
    if (!isDied) return;
    engine::Transform* t = transform();
    t->SetParent(nullptr, true);
    const engine::Vector3 at = t->position();
    // The body stays where it fell in x and z, but its height returns to that of the start.
    t->SetPosition({at.x, startPos.y, at.z});
    t->SetRotation(engine::Quaternion{1, 0, 0, 0});
    if (CharacterMovement* m = characterMovement.get()) {
        m->Live();
        m->SetNav(false);
    }
    isDied = false;
}

}  // namespace Game15
