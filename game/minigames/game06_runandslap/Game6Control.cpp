/*
 * Directs the game's phases: it opens the in-game panel and starts the run, then prepares the
 * duel, and finally plays the win or lose sequence before loading the result. The timed parts are
 * coroutines, and the duel itself starts from the callback of the camera's flight. References are
 * checked before use, so a missing panel or fighter only skips its own step.
 */
#include "game/minigames/game06_runandslap/Game6Control.h"

#include "engine/camera/Camera.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/SetShown.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game6 {

using MyLib::CategorySound;

void Game6Control::Awake() {
    I = this;
}

void Game6Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Ids are compared so that an old instance being destroyed does not clear a newer one that has
    // taken its place.
    if (I.id() == id()) I.Reset();
}

void Game6Control::OnInit() {
    // The result is null for a panel of another type as well as for a missing one.
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game6::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game6Control: the in-game panel is missing or is not a Game6 panel");
    Sfx::Music(CategorySound::Mx_Game4);
}

void Game6Control::OnActive() {
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game6::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (Game6::PlayerControl* player = PlayerControl())
        player->Active();
    else
        Log::Error("Game6Control: no player control is set");
    Sfx::StopMusic();
}

void Game6Control::PrepareFight() {
    // Cleared first, because the opponent's fight loop ends at once while it is set.
    FightStop = false;
    StartCoroutine(IE_PrepareFight());
}

// The opponent's run takes 1 second. The camera leaves at 0.75 and flies for 1.5, so the fight
// starts at about 2.25 seconds, when the opponent is already in place.
engine::Routine Game6Control::IE_PrepareFight() {
    Game6::EnemyControl* enemy = EnemyControl();
    engine::Transform* point = _enemyFightPoint.get();
    if (enemy && point) enemy->RunToPlayer(point->position());
    co_await engine::Wait::Seconds(0.75);
    SetShown(_nativeAdsContainer, true);
    CameraControl* camera = CameraControl::I();
    // Both fighters are started by the flight's callback, so without a camera there is no duel.
    if (!camera) {
        Log::Error("Game6Control: no duel camera");
        co_return;
    }
    // The callback holds a Ref instead of the raw pointer, since the control may be destroyed
    // during the flight.
    camera->MoveToPosCamWin(kCameraToDuel, [control = engine::Ref<Game6Control>(this)] {
        Game6Control* self = control.get();
        if (!self) return;
        if (Game6::PlayerControl* player = self->PlayerControl()) player->StartFight();
        if (Game6::EnemyControl* opponent = self->EnemyControl()) opponent->StartFight();
        if (Game6::PanelInGame* panel = self->MyPanelInGame()) panel->ShowTutFight();
    });
}

// The player's win animation waits 1 second and the result another 3, so the result loads about 4
// seconds after the win.
engine::Routine Game6Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    if (Game6::PanelInGame* panel = MyPanelInGame()) panel->SetActiveWarning(false, true);
    ShowWinEffect(engine::Camera::main());
    Sfx::Named("win");
    co_await engine::Wait::Seconds(1.0);
    if (Game6::PlayerControl* player = PlayerControl()) player->Win();
    co_await engine::Wait::Seconds(3.0);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

// Shorter than the win: the opponent celebrates after 1 second and the result loads at 2.5.
engine::Routine Game6Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    if (Game6::PanelInGame* panel = MyPanelInGame()) panel->SetActiveWarning(false, true);
    co_await engine::Wait::Seconds(1.0);
    if (Game6::EnemyControl* enemy = EnemyControl()) enemy->Win();
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

void Game6Control::OnGameWin() {
    StartCoroutine(IE_GameWin());
}

void Game6Control::OnGameOver() {
    StartCoroutine(IE_GameOver());
}

}  // namespace Game6
