/*
 * Runs the timed climb. Awake picks the level and loads its map beside the scene with the start
 * button locked, OnActive starts the climber and the camera, and Update counts the time down while
 * the game is in the Playing state. Running out of time is passed to GameMaster, and the win and
 * game over hooks start the closing sequences that load the result. The load operation is kept for
 * as long as the map is needed and released on disable.
 */
#include "game/minigames/game11_wallclimb/Game11Control.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game11_wallclimb/CameraControl.h"
#include "game/minigames/game11_wallclimb/PlayerControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game11 {

using MyLib::CategorySound;

void Game11Control::Awake() {
    I = this;
    // The level comes from the same record that OnGameWin counts up, so both places must use one
    // key. A negative index means there is no level to play: nothing is loaded and the button is
    // left as it was.
    const int index = LevelRecords::Index(LevelRecords::kLevelGame9, static_cast<int>(_allGameLevels.size()));
    if (index < 0) return;
    _gameLevel = _allGameLevels[static_cast<std::size_t>(index)];
    // Locked before the load begins, so play cannot start from this button until the routine
    // unlocks it.
    if (engine::Button* start = _btnStart.get()) start->SetInteractable(false);
    StartCoroutine(IE_LoadMap());
}

engine::Routine Game11Control::IE_LoadMap() {
    _asyncOperation =
        engine::SceneManager::LoadAdditiveAsync(_gameLevel.Map, gameObject()->scene(), kLoadPriority);
    // A missing operation ends the wait at once and counts as failed below, so the routine cannot
    // hang on it.
    co_await engine::Wait::Until([this] { return !_asyncOperation || _asyncOperation->isDone(); });
    const bool failed = !_asyncOperation || _asyncOperation->failed();
    if (failed) Log::Error("Game11Control: the map \"", _gameLevel.Map, "\" could not be loaded");
    // The marker can only be searched for now, since it arrives with the map.
    _level = engine::Object::FindObjectOfType<Game11::Level>();
    if (!_level && !failed) Log::Error("Game11Control: the map \"", _gameLevel.Map, "\" has no Level marker");
    // Without its map the climb can still be played (and lost), so the lobby never locks.
    if (engine::Button* start = _btnStart.get()) start->SetInteractable(true);
}

void Game11Control::ReleaseMap() {
    if (!_asyncOperation) return;
    engine::SceneManager::Release(_asyncOperation);
    // Dropping the handle makes a second call do nothing, so the map is not released twice.
    _asyncOperation.reset();
}

void Game11Control::OnDisable() {
    ReleaseMap();
}

void Game11Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

void Game11Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game11::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game11Control: the in-game panel is missing or is not a Game11 panel");
    // Shows the full time before play, since Update does not touch the counter until then.
    if (Game11::PanelInGame* panel = MyPanelInGame())
        panel->SetTimeCounter(ClockText::SecondsAndHundredths(_gameLevel.Time));
    Sfx::Music(CategorySound::Mx_Game4);
}

void Game11Control::OnActive() {
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game11::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (CameraControl* camera = CameraControl::I()) camera->StartFollow();
    if (Game11::PlayerControl* player = _playerControl.get())
        player->SetActive(true);
    else
        Log::Error("Game11Control: no climber is set");
}

void Game11Control::Update() {
    GameMaster* master = GameMaster::I();
    if (!master || master->TypeStateGame() != TypeStateGame::Playing) return;
    _timePlay += engine::Time::deltaTime();
    // Time left is derived from the time played: a 30 s level after 12.5 s shows 17.5.
    const float remaining = _gameLevel.Time - _timePlay;
    if (Game11::PanelInGame* panel = MyPanelInGame())
        panel->SetTimeCounter(ClockText::SecondsAndHundredths(remaining));
    if (remaining <= 0.f) master->GameOver();
}

void Game11Control::OnGameWin() {
    // The win is recorded at once, not after the closing sequence, so leaving early does not lose
    // it.
    LevelRecords::CountWin(LevelRecords::kLevelGame9);
    StartCoroutine(IE_GameWin());
}

engine::Routine Game11Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    if (CameraControl* camera = CameraControl::I()) {
        ShowWinEffect(camera);
        camera->StopFollow();
        if (Game11::PlayerControl* player = _playerControl.get()) {
            const engine::Vector3 at = player->transform()->position();
            camera->ZoomToTarget(at, 0.5f);
            camera->LookAtTarget(at + engine::Vector3{0, 0.5f, 0}, 0.5f);
        }
    }
    // Leaves a second after the camera has arrived before the sound and the result.
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game11Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    // The camera lets go before the climber drops, so it does not follow the fall.
    if (CameraControl* camera = CameraControl::I()) camera->StopFollow();
    if (Game11::PlayerControl* player = _playerControl.get()) player->Fall();
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game11
