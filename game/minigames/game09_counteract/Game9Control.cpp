/*
 * Runs a round of the knife arena from setup to result. OnInit picks the level record and creates
 * the opponents, and OnActive releases the player, camera and opponents. During play, EnemyDie
 * counts kills up to the goal while Update counts the time down, and whichever finishes first
 * tells GameMaster. The win and loss coroutines then play their effects and load the result.
 */
#include "game/minigames/game09_counteract/Game9Control.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/LevelRecords.h"
#include "game/minigames/game09_counteract/CameraControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game9 {

using MyLib::CategorySound;

void Game9Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Clears the shared reference only if it still names this object, so a controller that has
    // since taken its place stays reachable.
    if (I.id() == id()) I.Reset();
}

void Game9Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game9::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game9Control: the in-game panel is missing or is not a Game9 panel");
    // A negative index leaves _gameLevel at its defaults: 10 opponents, a goal of 8 and 30
    // seconds. Otherwise the record is copied, so time added during play does not change the list.
    const int index = LevelRecords::Index(kLevelKey, static_cast<int>(_allGameLevels.size()));
    if (index >= 0) _gameLevel = _allGameLevels[static_cast<std::size_t>(index)];
    if (EnemyHandle* enemies = _enemyHandle.get())
        enemies->CreateEnemy(_gameLevel.NumberEnemy, _rangeX, _rangeZ);
    Sfx::Named("start");
}

void Game9Control::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(CategorySound::Mx_Game4);
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game9::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (CharacterControl* player = _characterControl.get()) player->SetActive(true);
    if (CameraControl* camera = CameraControl::I()) camera->StartFollow();
    ShowProgress();
    // Works on the opponents made in OnInit, so OnInit has to come first.
    if (EnemyHandle* enemies = _enemyHandle.get()) enemies->StartEnemies();
}

void Game9Control::ShowProgress() {
    if (Game9::PanelInGame* panel = MyPanelInGame())
        panel->UpdateUIProgress(_currentEnemyDie, _gameLevel.Goal);
}

void Game9Control::EnemyDie() {
    ++_currentEnemyDie;
    ShowProgress();
    // Kills rise by one, so equality cannot be stepped over and the win is reported once. With a
    // goal of 8 the eighth kill wins and a ninth only updates the display.
    if (_currentEnemyDie == _gameLevel.Goal)
        if (GameMaster* master = GameMaster::I()) master->GameWin();
}

EnemyBot* Game9Control::GetEnemyInRangle(engine::Vector3 point, float range) const {
    EnemyHandle* enemies = _enemyHandle.get();
    return enemies ? enemies->GetEnemyInRangle(point, range) : nullptr;
}

EnemyBot* Game9Control::GetEnemyNearest(engine::Vector3 point) const {
    EnemyHandle* enemies = _enemyHandle.get();
    return enemies ? enemies->GetEnemyNearest(point) : nullptr;
}

void Game9Control::Update() {
    GameMaster* master = GameMaster::I();
    // The clock runs only in the Playing state, so time spent before the start or after the end is
    // not counted.
    if (!master || master->TypeStateGame() != TypeStateGame::Playing || _isStopTimer) return;
    _timePlay += engine::Time::deltaTime();
    const float remaining = _gameLevel.Time - _timePlay;
    if (Game9::PanelInGame* panel = MyPanelInGame())
        panel->SetTimeCounter(ClockText::SecondsAndHundredths(remaining));
    if (remaining > 0.f) return;
    master->GameOver();
    if (CharacterControl* player = _characterControl.get()) player->Die();
    // Keeps the time-out from being reported again on later frames; Revive clears it.
    _isStopTimer = true;
}

void Game9Control::Revive() {
    GamePlayControl::Revive();
    _isStopTimer = false;
    // Elapsed time and kills are kept and only the limit grows. A 25-second level that ran out at
    // 25.02 gets a limit of 35, which leaves 9.98 seconds.
    _gameLevel.Time += kReviveTime;
}

void Game9Control::OnGameWin() {
    // Counted before the celebration, so the win does not depend on the coroutine reaching its
    // end.
    LevelRecords::CountWin(kLevelKey);
    StartCoroutine(IE_GameWin());
}

engine::Routine Game9Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    CharacterControl* player = _characterControl.get();
    if (CameraControl* camera = CameraControl::I()) {
        engine::Transform* t = camera->transform();
        // Whatever should appear on a win must be the camera's first child, as it is found by
        // position and not by name.
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
        camera->StopFollow();
        if (player) {
            const engine::Vector3 at = player->transform()->position();
            camera->ZoomToTarget(at, 0.5f);
            camera->LookAtTarget(at + engine::Vector3{0, 1.5f, 0}, 0.5f);
        }
    }
    if (player) player->ShowWin();
    Sfx::Named("win");
    // The half-second camera moves end well within this wait. The player and camera pointers are
    // not used after it, and GameMaster is looked up afresh, because objects may be gone by then.
    co_await engine::Wait::Seconds(3.0);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game9Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    if (CharacterControl* player = _characterControl.get()) player->Die();
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game9
