/*
 * Carries a play from the lobby to its win or loss and on to the next scene, with the saved record
 * as the source of level and round. Start sets the state to Lobby, StartGame moves it to Playing,
 * and wins and losses are taken only while Playing. The mini-game controller decides whether a
 * loss is final and then sets the GameOver state itself. A win advances the saved level at once,
 * so a later Reload picks its scene from the new index.
 */
#include "game/core/GameMaster.h"

#include "engine/math/Saturating.h"
#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Log.h"
#include "game/core/SOVoidEvent.h"
#include "game/core/ServiceHooks.h"
#include "game/core/pools/EffectManager.h"
#include "game/core/Static.h"
#include "game/core/UIAllGame.h"

namespace {

// Points into the manager's own record, so writes through it change the live data. When it is
// null, the getters answer 0 and the setters change nothing.
GameData* Record() {
    DataManager* data = DataManager::I();
    if (!data) {
        engine::Log::Error("GameMaster: no DataManager, the saved record is not available");
        return nullptr;
    }
    return &data->GameData();
}

void Save() {
    if (DataManager* data = DataManager::I()) data->SaveData();
}

int LevelCount() {
    GameConfig* config = GameConfig::I();
    return config ? static_cast<int>(config->GameSceneIDs().size()) : 0;
}

}  // namespace

int GameMaster::LEVEL() const {
    const GameData* d = Record();
    return d ? d->Level : 0;
}

void GameMaster::SetLEVEL(int level) {
    if (GameData* d = Record()) {
        d->Level = level;
        Save();
    }
}

int GameMaster::ROUND() const {
    const GameData* d = Record();
    return d ? d->Round : 0;
}

void GameMaster::SetROUND(int round) {
    if (GameData* d = Record()) {
        d->Round = round;
        Save();
    }
}

std::int64_t GameMaster::COIN() const {
    const GameData* d = Record();
    return d ? d->Coin : 0;
}

void GameMaster::SetCOIN(std::int64_t coin) {
    GameData* d = Record();
    if (!d) return;
    d->Coin = coin;
    Save();
    EventManager::ChangeCoin();
}

std::string GameMaster::GameName() const {
    GamePlayControl* control = _gamePlayControl.get();
    return control ? control->GetGameName() : std::string();
}

void GameMaster::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
    _gamePlayControl = engine::Object::FindObjectOfType<GamePlayControl>();
}

void GameMaster::Start() {
    engine::Time::SetTargetFrameRate(60);
    InitGame();
}

void GameMaster::InitGame() {
    _typeStateGame = ::TypeStateGame::Lobby;
    if (_isGameScene) {
        // Whatever the controller's own start step does, the play knows its level and round.
        Static::CurrentRound = LEVEL();
        Static::CurrentLevel = ROUND();
        GamePlayControl::IsStartWithBooster = false;
    }
    // OnInit can already read the level and round set above, but in the first level scene IsInGame
    // is still false at this point.
    if (GamePlayControl* control = _gamePlayControl.get()) control->Init();
    Log::Info("Init Game");
    if (_isGameScene) {
        Static::IsInGame = true;
        ServiceHooks::Ads().HideMRec();
        ServiceHooks::Banner().ShowBanner();
    }
}

void GameMaster::StartGame() {
    if (_typeStateGame != ::TypeStateGame::Lobby) {
        engine::Log::Warning("GameMaster: StartGame ignored, the play is not in the lobby (state ",
                             static_cast<int>(_typeStateGame), ")");
        return;
    }
    GamePlayControl* control = _gamePlayControl.get();
    if (!control) {
        engine::Log::Error("GameMaster: StartGame ignored, this scene has no mini-game controller");
        return;
    }
    // Set before the controller and the listeners run, so a nested StartGame is refused and an
    // immediate win or loss is accepted.
    _typeStateGame = ::TypeStateGame::Playing;
    control->Active();
    if (_eventGameStart) _eventGameStart->RaiseEvent();
    auto& analytics = ServiceHooks::Analytics();
    analytics.LogEvent("Game_Start", "GameName", control->GetGameName());
    analytics.LogEvent("Level_Start", "Level", std::to_string(GetLevelTracking()));
    Log::Info("Start Game");
    ServiceHooks::Banner().HideBanner();
    ServiceHooks::Banner().ShowSmallBanner();
}

// The controller runs before NextLevel because it logs the level and marks it as passed under the
// current index; advancing first would credit the next level. That mark reaches the store through
// NextLevel's save.
void GameMaster::GameWin() {
    GamePlayControl* control = _gamePlayControl.get();
    if (_typeStateGame != ::TypeStateGame::Playing) return;
    // The final loss keeps the state Playing while the mini-game's own steps run.
    if (control && control->IsEnding()) return (void)control->GameWin();
    _typeStateGame = ::TypeStateGame::GameWin;
    OnGameWin.Raise();
    if (control) control->GameWin();
    NextLevel();
    Static::TypeGameResult = TypeGameResult::Win;
}

// The state stays Playing here, because the controller may open the revive offer instead of ending
// the play. OnGameOver therefore fires for a loss that is later revived too.
void GameMaster::GameOver() {
    GamePlayControl* control = _gamePlayControl.get();
    if (_typeStateGame != ::TypeStateGame::Playing) return;
    if (control && control->IsEnding()) return (void)control->GameOver();
    OnGameOver.Raise();
    if (control) control->GameOver();
}

void GameMaster::NextLevel() {
    GameData* d = Record();
    if (!d) return;
    const int count = LevelCount();
    if (count == 0) {
        engine::Log::Error("GameMaster: NextLevel has no level list to advance in");
        return;
    }
    // Level, round and the passed mark reach the store in one save.
    ++d->Level;
    // With 10 levels, a win at level 9 of round 0 makes the index 10, which wraps to level 0 of
    // round 1; a win at level 3 just gives 4.
    if (d->Level >= count) {
        d->Level = 0;
        d->Round = engine::SaturatingAdd(d->Round, 1);
        Static::DetectJustLastRound = true;
    } else {
        Static::DetectJustLastRound = false;
    }
    Save();
}

// Numbers levels across rounds from 0: with 10 levels, level 3 of round 2 gives 3 + 2 * 10 = 23.
// Saturating arithmetic holds a huge round at the int limit instead of overflowing.
int GameMaster::GetLevelTracking() const {
    const int level = engine::SaturatingAdd(LEVEL(), engine::SaturatingMul(ROUND(), LevelCount()));
    engine::Log::Info("Get tracking level: ", level);
    return level;
}

void GameMaster::LoadResult() {
    ServiceHooks::Sound().StopMusic();
    if (UIAllGame* overlay = UIAllGame::I()) {
        overlay->DisableTouchUI();
        overlay->LoadScene(kResultScene);
    }
}

void GameMaster::LoadGame(float delay) {
    if (UIAllGame* overlay = UIAllGame::I()) overlay->DisableTouchUI();
    Invoke([this] { Reload(); }, delay);
}

void GameMaster::Reload() {
    if (EffectManager* effects = EffectManager::I()) effects->HideEffectAll();
    ServiceHooks::Sound().StopMusic();
    ServiceHooks::Sound().StopFX();
    if (GamePlayControl* control = _gamePlayControl.get()) control->OnReloadGame();
    UIAllGame* overlay = UIAllGame::I();
    if (!overlay) return;
    GameConfig* config = GameConfig::I();
    if (config) config->FitSavedLevel();
    const int count = config ? static_cast<int>(config->GameSceneIDs().size()) : 0;
    const int level = LEVEL();
    // A missing config gives a count of 0 and so ends here, which is why the dereference below
    // needs no check. LoadGame disabled touch, and it has to come back because the scene stays.
    if (level < 0 || level >= count) {
        engine::Log::Error("GameMaster: no level scene to load: the level list has ", count,
                           " entries and the saved level index is ", level, "; staying in this scene");
        overlay->EnableTouchUI();
        return;
    }
    overlay->LoadScene(config->GameSceneIDs()[static_cast<std::size_t>(level)]);
}
