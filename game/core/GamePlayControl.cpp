/*
 * Ends a play once and can offer a revive before a loss becomes final. An ending runs the
 * mini-game's own step, logs it, marks the level and raises the scene's event last. _isEnding
 * blocks a second ending, while _isWaitingRevive marks a loss the player can still undo.
 */
#include "game/core/GamePlayControl.h"

#include "game/core/DataManager.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Static.h"

namespace {

void LogEndOfPlay(const char* gameEvent, const char* levelEvent) {
    GameMaster* master = GameMaster::I();
    if (!master) return;
    auto& analytics = ServiceHooks::Analytics();
    analytics.LogEvent(gameEvent, "GameName", master->GameName());
    analytics.LogEvent(levelEvent, "Level", std::to_string(master->GetLevelTracking()));
}

void MarkLevel(bool passed) {
    GameMaster* master = GameMaster::I();
    DataManager* data = DataManager::I();
    if (master && data) data->GameData().UpdateRoundResult(master->LEVEL(), passed);
}

}  // namespace

void GamePlayControl::Die() {
    engine::Log::Warning(gameObject()->name(), " die!!");
    OnDie.Raise();
}

void GamePlayControl::Revive() {
    engine::Log::Warning(gameObject()->name(), " revive!!");
    _isWaitingRevive = false;
    OnRevive.Raise();
}

void GamePlayControl::Active() {
    OnActive();
    _onGameStart.Raise();
}

void GamePlayControl::Start() {
    IsStartWithBooster = false;
    if (GameMaster* master = GameMaster::I()) {
        Static::CurrentRound = master->LEVEL();
        Static::CurrentLevel = master->ROUND();
    }
    // OnDestroy takes this subscription back, so the event does not call a destroyed controller.
    // An override of Start must call this one, or the player's answer does not reach Revive.
    ServiceHooks::Revive().OnRevive().Add(this, &GamePlayControl::Revive);
}

void GamePlayControl::OnDestroy() { ServiceHooks::Revive().OnRevive().Remove(this, &GamePlayControl::Revive); }

bool GamePlayControl::IsWaitingRevive() const {
    const GameMaster* master = GameMaster::I();
    return _isWaitingRevive && !_isEnding && master && master->TypeStateGame() == TypeStateGame::Playing;
}

bool GamePlayControl::RefuseEnding(const char* call) {
    if (!_isEnding) return false;
    engine::Log::Warning(gameObject()->name(), ": ", call, " refused, the play has already ended");
    return true;
}

void GamePlayControl::GameWin() {
    if (RefuseEnding("GameWin")) return;
    _isEnding = true;
    ServiceHooks::Sound().StopMusic();
    OnGameWin();
    LogEndOfPlay("Game_Completed", "Level_Completed");
    MarkLevel(true);
    _onGameEnd.Raise();
}

void GamePlayControl::GameOver() {
    if (RefuseEnding("GameOver")) return;
    // With the initial budget of 1, the first loss brings it to 0 and shows the offer, and the
    // second brings it to -1 and ends the play. Without an offer in the scene, the first loss is
    // final.
    --reviveCount;
    auto& offer = ServiceHooks::Revive();
    if (offer.Exists() && reviveCount >= 0) {
        _isWaitingRevive = true;
        offer.Show();
        return;
    }
    // Set before OnGameOver, so an ending requested from inside that step is refused while the
    // master's state is still Playing.
    _isEnding = true;
    _isWaitingRevive = false;
    OnGameOver();
    LogEndOfPlay("Game_Failed", "Level_Failed");
    if (GameMaster* master = GameMaster::I()) master->SetTypeStateGame(TypeStateGame::GameOver);
    Log::Info("Game Over");
    Static::TypeGameResult = TypeGameResult::Lose;
    MarkLevel(false);
    _onGameEnd.Raise();
}
