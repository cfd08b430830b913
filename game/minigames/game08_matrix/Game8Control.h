#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game08_matrix/BoardControl.h"
#include "game/minigames/game08_matrix/GameLevel.h"
#include "game/minigames/game08_matrix/PanelInGame.h"
#include "game/minigames/game08_matrix/PlayerControl.h"

namespace Game8 {

inline constexpr const char* kLevelKey = "LEVEL_GAME_8";

// Glass shapes: a countdown for every step across the rows, started at each safe landing.
class Game8Control : public GamePlayControl {
public:
    static inline engine::Ref<Game8Control> I;

    // Seconds the pre-game booster adds to the step time when play starts.
    float TimeBooster = 0.f;
    std::vector<GameLevel> _allGameLevels;
    engine::Ref<Game8::PlayerControl> _playerControl;
    engine::Ref<BoardControl> _boardControl;
    GameLevel _gameLevel;
    float _timePlay = 0.f;
    bool _isStartCountDown = false;

    Game8::PlayerControl* PlayerControl() const { return _playerControl.get(); }
    Game8::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetCountDown(bool isStart);
    void AddMoreTime(float seconds) { _gameLevel.Time += seconds; }

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "8_Matrix"; }

    // The step time as the label shows it before the countdown runs: "3:00", "3.5:00".
    static std::string StepLabel(float seconds);

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();

    engine::Ref<Game8::PanelInGame> _myPanelInGame;
};

}  // namespace Game8
