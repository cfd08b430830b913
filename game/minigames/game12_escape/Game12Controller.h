#pragma once

#include <string>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game12_escape/PanelInGame.h"

namespace Game12 {

// The escape against the clock: the countdown, the revive's extra time and the two endings.
class Game12Controller : public GamePlayControl {
public:
    static inline engine::Ref<Game12Controller> I;

    engine::Ref<engine::GameObject> fxWin;
    float currentTime = 45.f;
    bool IsEndGame = false;
    engine::RoutineHandle crCountdown;

    Game12::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }
    // From a loss until the player accepts the revive (for good once the play has ended).
    bool IsOfferOpen() const { return IsWaitingRevive() || IsEnding(); }

    static constexpr float kReviveSeconds = 15.f;
    static constexpr const char* kWinKey = "WIN_GAME_12";

    void Awake() override { I = this; }
    void OnDestroy() override;

    void Revive() override;
    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override { StartCoroutine(IE_GameWin()); }
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "12_Escape"; }

    void StartCoutnDown();
    void StopCountDown();

private:
    void WriteTime();
    engine::Routine IE_CountDown();
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();

    engine::Ref<Game12::PanelInGame> _myPanelInGame;
};

}  // namespace Game12
