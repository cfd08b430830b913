#pragma once

#include <string>

#include "engine/core/Core.h"

class PanelBase;

// Base of every mini-game controller. The game master calls it at fixed points of a play; the
// mini-game fills in the six abstract steps.
class GamePlayControl : public engine::Behaviour {
public:
    GamePlayControl() = default;
    // A copy keeps the panels and the revive budget; the scene-bound handlers stay with the original.
    GamePlayControl(const GamePlayControl& other)
        : Behaviour(other), PanelStart(other.PanelStart), PanelInGame(other.PanelInGame),
          reviveCount(other.reviveCount) {}

    engine::Ref<PanelBase> PanelStart;
    engine::Ref<PanelBase> PanelInGame;
    // Scene-bound: raised when play starts, and at the win and at the final loss.
    engine::Event<> _onGameStart;
    engine::Event<> _onGameEnd;

    // Set by the pre-game boosters that hide the in-game booster button.
    static inline bool IsStartWithBooster = false;
    static inline engine::Event<> OnDie;
    static inline engine::Event<> OnRevive;

    int ReviveCount() const { return reviveCount; }
    // True from the start of the win or of the final loss until the scene ends: no further end of play is
    // taken, by the game master or by this controller.
    bool IsEnding() const { return _isEnding; }
    // A loss has opened the revive offer and the player has not answered yet: the play is still on, and
    // whatever would end it again (a clock, a second death) waits.
    bool IsWaitingRevive() const;

    virtual void Die();
    virtual void Revive();
    virtual void OnInit() = 0;
    virtual void OnActive() = 0;
    virtual void OnGameWin() = 0;
    virtual void OnGameOver() = 0;
    virtual void OnReloadGame() = 0;
    virtual std::string GetGameName() = 0;

    void Init() { OnInit(); }
    void Active();
    void ReloadGame() { OnReloadGame(); }

    // The base's win and loss routines, called by the game master. Once an ending has begun, both refuse
    // (logged); a loss that opens the revive offer is not an ending.
    void GameWin();
    void GameOver();

    void Start() override;
    void OnDestroy() override;

protected:
    int reviveCount = 1;

private:
    bool RefuseEnding(const char* call);

    bool _isEnding = false;
    bool _isWaitingRevive = false;
};
