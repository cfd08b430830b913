#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game03_dalgona/Dalgona.h"
#include "game/minigames/game03_dalgona/NeedleControl.h"
#include "game/minigames/game03_dalgona/PanelInGame.h"
#include "game/minigames/game03_dalgona/PlayerControl.h"

namespace Game3 {

// The dalgona candy: after the camera's flight the player opens a tin and traces the candy's shape
// with the needle before the countdown runs out; a crack or a time-out gets the player shot.
class Game3Control : public GamePlayControl {
public:
    static inline engine::Ref<Game3Control> I;

    // The scene's native-ad view; off from the loss sequence and during the win.
    engine::Ref<engine::GameObject> _nativeAdsContainer;
    // Seconds added to the candy's time when the countdown first starts.
    int TimeStartBonus = 0;
    engine::Ref<Game3::NeedleControl> _needleControl;
    engine::Ref<Game3::PlayerControl> _playerControl;
    std::vector<engine::Ref<Dalgona>> _allDalgonas;
    int _currentTime = 0;

    Game3::NeedleControl* NeedleControl() const { return _needleControl.get(); }
    Game3::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }
    bool IsCountDownStarted() const { return _isCountDownStarted; }

    void Awake() override;
    void OnDestroy() override;

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override;
    void OnGameOver() override;
    void OnReloadGame() override {}
    std::string GetGameName() override { return "3_Dalgona"; }

    // A candy drawn at random; null (logged) when the scene has none.
    Dalgona* GetDalgona();
    void StartCountDown(int time);
    // The loss sequence, after a time-out or a crack.
    void StopCountDown();
    // Seconds bought during play: on the clock once it runs, else on top of the candy's time.
    void AddTime(int value);

private:
    engine::Routine IE_CountDown();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();
    void ShowTime();

    engine::Ref<Game3::PanelInGame> _myPanelInGame;
    engine::RoutineHandle _crCountdown;
    bool _isCountDownStarted = false;
    // From a loss sequence's start until its call to the game master: a second one is not started.
    bool _isLossRunning = false;
};

}  // namespace Game3
