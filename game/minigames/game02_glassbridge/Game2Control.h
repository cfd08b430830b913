#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game02_glassbridge/EffectBreak.h"
#include "game/minigames/game02_glassbridge/GameLevel.h"
#include "game/minigames/game02_glassbridge/PanelInGame.h"

namespace Game2 {

class PlayerControl;

// The glass bridge: the true glass of every row is shown, then the player jumps row by row against
// the clock; a wrong glass or the end of the clock loses, the end area wins.
class Game2Control : public GamePlayControl {
public:
    static inline engine::Ref<Game2Control> I;
    // Raised when the reveal of the true glasses ends: the bots start.
    static inline engine::Event<> GameStart;

    static constexpr const char* kLevelKey = "LEVEL_GAME_2";
    // Seconds between two rows of the reveal.
    static constexpr double kRevealStep = 0.5;
    // A revive gives the level's time and this much more.
    static constexpr int kReviveBonus = 10;

    std::vector<engine::Ref<GameLevel>> _allLevels;
    engine::MaterialPtr _initMat, _trueMat, _chooseMat, _magicMat;
    engine::Ref<PlayerControl> _playerControl;
    // The end area where bots land; moved to the chosen level's end.
    engine::Ref<engine::Transform> _endMap;
    engine::Ref<engine::GameObject> _effWin;
    // Copied for every broken glass.
    engine::Ref<EffectBreak> _effBreakStepObject;
    engine::Ref<engine::GameObject> _doorObject;
    // Where the player jumps after the last row.
    engine::Ref<engine::Transform> _pointWin;

    int _currentStep = 0;
    int _currentTime = 0;
    bool _isShowTut = false;
    engine::Ref<GameLevel> _gameLevel;
    engine::RoutineHandle _crCountdown;

    const engine::MaterialPtr& InitMat() const { return _initMat; }
    const engine::MaterialPtr& TrueMat() const { return _trueMat; }
    const engine::MaterialPtr& ChooseMat() const { return _chooseMat; }
    const engine::MaterialPtr& MagicMat() const { return _magicMat; }
    engine::Vector3 EndMapPos() const;
    GameLevel* GetGameLevel() const { return _gameLevel.get(); }
    Game2::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    void Awake() override;
    void OnDestroy() override;

    std::string GetGameName() override { return "2_GlassBridge"; }
    void OnInit() override;
    void OnActive() override;
    void Revive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}

    // Enables the current row, or the next one when isNext; past the last row the player jumps to the end.
    void ActiveStep(bool isNext);
    void DeActiveStep();
    void StartCountDown();
    void StopCountDown();
    // Every glass of the bridge breaks (the clock ran out).
    void BreakAll();
    void ShowEffectBreak(engine::Vector3 position, const engine::MaterialPtr& material);

private:
    engine::Routine IE_Start();
    engine::Routine IE_CountDown();
    engine::Routine IE_Replay();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void ShowTime();

    engine::Ref<Game2::PanelInGame> _myPanelInGame;
    // Glasses the clock broke: a revive puts them back, so the play can go on.
    std::vector<engine::Ref<StepObject>> _brokenByTimeOut;
};

}  // namespace Game2
