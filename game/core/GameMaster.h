#pragma once

#include <cstdint>
#include <string>

#include "game/core/GamePlayControl.h"
#include "game/core/Singleton.h"
#include "game/core/TypeStateGame.h"

class SOVoidEvent;

// Drives one play of a level: lobby, playing, won or lost; hands each step to the scene's mini-game
// controller, advances the saved level and round, and switches scenes. Every scene has its own.
class GameMaster : public Singleton<GameMaster> {
public:
    GameMaster() { m_IsNeedDestroy = true; }
    // A copy keeps the scene settings; the listeners stay with the original.
    GameMaster(const GameMaster& other)
        : Singleton(other), _isGameScene(other._isGameScene), _eventGameStart(other._eventGameStart),
          _typeStateGame(other._typeStateGame), _gamePlayControl(other._gamePlayControl) {}

    // Set in the scene: true in the level scenes, false in the loading and result scenes.
    bool _isGameScene = true;
    // Data-asset channel raised when a play starts.
    SOVoidEvent* _eventGameStart = nullptr;

    engine::Event<> OnGameWin;
    engine::Event<> OnGameOver;

    ::TypeStateGame TypeStateGame() const { return _typeStateGame; }
    void SetTypeStateGame(::TypeStateGame state) { _typeStateGame = state; }

    // The saved record; every write saves it.
    int LEVEL() const;
    void SetLEVEL(int level);
    int ROUND() const;
    void SetROUND(int round);
    std::int64_t COIN() const;
    void SetCOIN(std::int64_t coin);
    std::string GameName() const;

    GamePlayControl* gamePlayControl() const { return _gamePlayControl.get(); }

    void Awake() override;
    void Start() override;

    void InitGame();
    void StartGame();
    void GameWin();
    void GameOver();
    void NextLevel();
    int GetLevelTracking() const;
    void LoadResult();
    void LoadGame(float delay);
    void Reload();

    static constexpr int kResultScene = 1;

private:
    ::TypeStateGame _typeStateGame = ::TypeStateGame::None;
    engine::Ref<GamePlayControl> _gamePlayControl;
};
