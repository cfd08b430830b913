/*
 * Runs the countdown display, swaps the intro for the play display and spawns blood effects. Time
 * runs only after btnstart and while the player's IsGameRun is set; a revive adds seconds.
 */
#include "game/minigames/game01_redgreenlight/UiManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/ServiceHooks.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/shell/sound/Sfx.h"
#include "game/shell/sound/SoundManagerByString.h"

void UiManager::Awake() {
    // The first instance keeps the slot; OnDestroy clears it only for its owner, so a duplicate
    // can't.
    if (!instance.get()) instance = this;
    _playerController = engine::Object::FindObjectOfType<PlayerController>();
}

void UiManager::Start() {
    Sfx::Named("start");
    ServiceHooks::Revive().OnRevive().Add(this, &UiManager::OnRevive);
    ShowTime();
}

void UiManager::OnDestroy() {
    // Pairs with the Add in Start, so the service doesn't keep a handler for a destroyed object.
    ServiceHooks::Revive().OnRevive().Remove(this, &UiManager::OnRevive);
    if (instance.id() == id()) instance.Reset();
}

void UiManager::btnstart() {
    Sfx::StopNamed("start");
    if (auto* player = _playerController.get()) player->IsGameRun = true;
    if (auto* panel = startpanel.get()) panel->SetActive(false);
    if (auto* panel = gameplaypanel.get()) panel->SetActive(true);
    isStartGame = true;
}

// Starting from at least zero gives the full bonus even when the last frame took the countdown to,
// say, -0.02.
void UiManager::OnRevive() { timeCountDown = std::max(timeCountDown, 0.f) + kReviveBonusSeconds; }

void UiManager::Update() {
    PlayerController* player = _playerController.get();
    if (!isStartGame || !player || !player->IsGameRun) return;
    timeCountDown -= engine::Time::deltaTime();
    ShowTime();
}

void UiManager::ShowTime() {
    engine::Text* label = timershow.get();
    if (!label) return;
    // 12.9 shows as 12, and anything below zero shows as 0.
    const int seconds = std::max(0, static_cast<int>(std::trunc(timeCountDown)));
    std::string text = std::to_string(seconds);
    // Touches the label once a second and not every frame.
    if (label->text != text) label->text = std::move(text);
}

engine::GameObject* UiManager::SpawnBlood(engine::Transform* target, const engine::Vector3& localPosition) const {
    const engine::GameObject* original = bloodeefect.get();
    if (!original || !target) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(*original, target, false);
    copy->transform()->SetLocalPosition(localPosition);
    // The copy inherits the template's inactive state, so it is switched on once placed.
    copy->SetActive(true);
    return copy;
}
