#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game14_hideandseek/PanelInGame.h"

namespace Game14 {

class CharacterController;

inline constexpr const char* kWinKey = "WIN_GAME_14";

// Hide and seek: the seeker counts while everyone scatters, then cages every hider it sees; the play
// is won when the clock runs out and lost when the player is caged.
class GameController : public GamePlayControl {
public:
    static inline engine::Ref<GameController> I;

    std::vector<engine::Ref<CharacterController>> _characters;
    float PlayTime = 40.f;
    bool IsPlay = false;
    // Raised when the seeker's count ends.
    engine::Event<> OnCountTime;

    bool IsEndGame() const { return _isEndGame; }
    Game14::PanelInGame* MyPanelInGame() const { return _myPanelInGame.get(); }

    static constexpr float kSlowMotion = 0.5f;

    void Awake() override { I = this; }
    // Replaces the base's start step: the player subscribes its own revive.
    void Start() override {}
    void OnDestroy() override;

    void PlayGame();
    void RandomBot();
    void CountTime() { OnCountTime.Raise(); }

    void OnInit() override;
    void OnActive() override;
    void OnGameWin() override { StartCoroutine(IE_GameWin()); }
    void OnGameOver() override { StartCoroutine(IE_GameOver()); }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "14_Hide'NSeek"; }

private:
    engine::Routine IE_GameWin();
    engine::Routine IE_GameOver();

    engine::Ref<Game14::PanelInGame> _myPanelInGame;
    bool _isEndGame = false;
};

}  // namespace Game14
