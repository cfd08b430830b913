/*
 * Runs one play from the start view to the result. OnInit picks the level and has the player's
 * first ball made; OnActive swaps the panels, activates the player and opens the swipe once the
 * camera has settled. EndGame compares the two hole counts and passes the verdict to GameMaster.
 * OnGameWin and OnGameOver raise OnEndGameEvent and run a timed closing sequence that ends in
 * LoadResult.
 */
#include "game/minigames/game04_marbles/Game4Control.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/SetShown.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game04_marbles/CameraControl.h"
#include "game/minigames/game04_marbles/EnemyBall.h"
#include "game/shell/sound/Sfx.h"

namespace Game4 {

using MyLib::CategorySound;

void Game4Control::Awake() {
    I = this;
}

void Game4Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Cleared only while it still points here, since a newer instance may already have put itself
    // in I.
    if (I.id() == id()) I.Reset();
}

void Game4Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game4::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game4Control: the in-game panel is missing or is not a Game4 panel");
    const int level = LevelRecords::Index(kLevelKey, static_cast<int>(_allLevels.size()));
    // A negative index gives a level without balls instead of reading outside the list.
    _gameLevel = level >= 0 ? _allLevels[static_cast<std::size_t>(level)] : GameLevel{};
    if (PlayerControl* player = _playerControl.get())
        player->CreateNewBall();
    else
        Log::Error("Game4Control: no player control is set; nobody throws");
    Sfx::Music(CategorySound::Mx_Game4);
    SetCamPos(CameraPosType::Start);
}

void Game4Control::OnActive() {
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game4::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (auto* sound = MyLib::SoundManager::I()) sound->StopMusic();
    if (PlayerControl* player = _playerControl.get()) player->Active();
    SetCamPos(CameraPosType::Play);
    StartCoroutine(SetupInputAfterBlend());
}

engine::Routine Game4Control::SetupInputAfterBlend() {
    const engine::CameraBrain* brain = _cameraBrain.get();
    // The swipe region is placed where the camera sees the ball, so it has to wait for the blend
    // to the play view to end. Without a brain there is no blend time to wait for.
    co_await engine::Wait::RealSeconds(brain ? brain->DefaultBlendTime() : 0.f);
    if (InputThrowBall* input = inputThrowBall.get())
        input->SetupBallRegion();
    else
        Log::Error("Game4Control: no swipe input is set; the player cannot throw");
}

void Game4Control::SetCamPos(CameraPosType type) {
    const auto wanted = static_cast<std::size_t>(type);
    if (wanted >= camPositions.size()) Log::Error("Game4Control: no camera station ", wanted);
    // Leaves at most one station active; a type beyond the list switches them all off.
    for (std::size_t i = 0; i < camPositions.size(); ++i)
        if (engine::GameObject* station = camPositions[i].get()) station->SetActive(i == wanted);
}

void Game4Control::EndGame() {
    GameMaster* master = GameMaster::I();
    if (!master) return;
    if (EnemyBallInGoal >= PlayerBallInGoal) {
        master->GameOver();
        return;
    }
    master->GameWin();
    Sfx::Named("win");
}

void Game4Control::OnGameWin() {
    // Counted before the closing sequence starts, so leaving during it does not lose the win.
    LevelRecords::CountWin(kLevelKey);
    OnEndGameEvent.Raise(true);
    StartCoroutine(IE_GameWin());
}

void Game4Control::OnGameOver() {
    OnEndGameEvent.Raise(false);
    StartCoroutine(IE_GameOver());
}

// Takes the in-game booster off the screen at the result, so it cannot be used during the closing
// view.
void Game4Control::PutAwayBooster() {
    if (Game4::PanelInGame* panel = MyPanelInGame()) SetShown(panel->_booster, false);
}

engine::Routine Game4Control::IE_GameWin() {
    PutAwayBooster();
    SetCamPos(CameraPosType::Win);
    // The guard shoots as soon as OnEndGameEvent is raised, so this pause makes the bot fall after
    // the shot. The result loads 0.5 + 3.5 = 4 seconds after the win.
    co_await engine::Wait::Seconds(kEndViewDelay);
    if (PlayerControl* player = _playerControl.get()) player->Win();
    if (BotController* bot = _botController.get()) bot->Lose();
    Sfx::Haptic(platform::HapticPreset::Success);
    ShowWinEffect(CameraControl::I());
    co_await engine::Wait::Seconds(kWinHold);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game4Control::IE_GameOver() {
    PutAwayBooster();
    SetCamPos(CameraPosType::Lose);
    co_await engine::Wait::Seconds(kEndViewDelay);
    if (PlayerControl* player = _playerControl.get()) player->Lose();
    if (BotController* bot = _botController.get()) bot->Win();
    Sfx::Haptic(platform::HapticPreset::Failure);
    co_await engine::Wait::Seconds(kLoseHold);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

void Game4Control::CreteEnemyBall() {
    const engine::Transform* hole = _posHole.get();
    if (!hole || !_enemyBallPrefab.build) {
        Log::Error("Game4Control: no hole or enemy ball template is set; no balls are laid out");
        return;
    }
    const engine::Vector3 at = hole->position();
    for (int i = 0; i < _gameLevel.EnemyBall; ++i) {
        // The first balls go under the hole's position and the rest are scattered: with 3 balls
        // and 1 in the goal, ball 0 lies in the hole and balls 1 and 2 on the field. The level's
        // EnemyBallInGoal is a layout number, separate from this class's running count of the same
        // name.
        engine::Vector3 p{at.x, at.y - kEnemyBallDepth, at.z};
        if (i >= _gameLevel.EnemyBallInGoal) {
            p.x = engine::Random::Range(at.x + _randomPosEnemyX.x, at.x + _randomPosEnemyX.y);
            // The z range is used as it is or mirrored to the other side of the hole, which leaves
            // a free strip between: with 0.6 to 1.6, no scattered ball starts within 0.6 of the
            // hole along z.
            const bool far = engine::Random::Range(0, 2) == 0;
            p.z = far ? engine::Random::Range(at.z + _randomPosEnemyZ.x, at.z + _randomPosEnemyZ.y)
                      : engine::Random::Range(at.z - _randomPosEnemyZ.y, at.z - _randomPosEnemyZ.x);
            p.y = at.y + kEnemyBallHeight;
        }
        engine::GameObject* ball = engine::Object::Instantiate(_enemyBallPrefab, transform());
        // p is in world space, so it is set after the ball has been parented.
        ball->transform()->SetPosition(p);
        if (!ball->GetComponent<EnemyBall>()) ball->AddComponent<EnemyBall>();
    }
}

}  // namespace Game4
