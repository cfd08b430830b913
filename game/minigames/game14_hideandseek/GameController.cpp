/*
 * Runs the course of one play, from opening the in-game panel to loading the result. OnActive
 * closes the start panel and shows the in-game one, whose ActiveMe calls back into PlayGame to set
 * the characters going. A win or a loss plays its sound, marks the game as ended and loads the
 * result after a short wait.
 */
#include "game/minigames/game14_hideandseek/GameController.h"

#include <cmath>

#include "engine/data/Prefs.h"
#include "engine/math/Random.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/panels/PanelBase.h"
#include "game/minigames/game14_hideandseek/CharacterController.h"
#include "game/minigames/game14_hideandseek/PanelInGame.h"
#include "game/shell/sound/Sfx.h"

namespace Game14 {

using MyLib::CategorySound;

void GameController::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Leaving in slow motion must not slow the next scene; a pause someone else holds stays.
    if (std::abs(engine::Time::timeScale() - kSlowMotion) < 1e-4f) engine::Time::SetTimeScale(1.f);
    // Clears the shared reference only while it still names this object, so a controller that has
    // since taken it in Awake keeps it.
    if (I.id() == id()) I.Reset();
}

void GameController::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game14::PanelInGame>();
    // Without this panel OnActive has nothing to show, and since the panel's ActiveMe is what
    // calls PlayGame, the play would not begin.
    if (!_myPanelInGame)
        Log::Error("Game14.GameController: the in-game panel is missing or is not a Game14 panel");
    Sfx::Music(CategorySound::Mx_Game4);
}

void GameController::OnActive() {
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game14::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
}

void GameController::PlayGame() {
    IsPlay = true;
    for (const engine::Ref<CharacterController>& ref : _characters) {
        CharacterController* c = ref.get();
        if (!c) continue;
        if (c->IsBot)
            c->BotAction();
        else
            c->IsAction = true;
    }
}

void GameController::RandomBot() {
    if (_characters.empty()) return;
    // The pick is an index into the list, which is why an empty list returns first.
    const int bot = engine::Random::Range(0, static_cast<int>(_characters.size()));
    for (int i = 0; i < static_cast<int>(_characters.size()); ++i) {
        CharacterController* c = _characters[static_cast<std::size_t>(i)].get();
        if (!c) continue;
        if (i == bot)
            c->BotAction();
        else
            c->IsAction = true;
    }
}

engine::Routine GameController::IE_GameWin() {
    Sfx::Fx(CategorySound::Fx_Win);
    // Recorded before the wait, so leaving during those three seconds does not lose the win.
    engine::Prefs::SetInt(kWinKey, 1);
    _isEndGame = true;
    co_await engine::Wait::Seconds(3.0);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine GameController::IE_GameOver() {
    Sfx::Fx(CategorySound::Fx_Lose);
    _isEndGame = true;
    co_await engine::Wait::Seconds(1.5);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game14
