/*
 * Runs the level as a chain of coroutines over a list of group sizes. OnInit resets the scene and
 * OnActive starts IE_Mingle, which turns the ring, lets the crowd run, closes the doors and judges
 * the player. A survivor goes on to IE_Pass, which raises winCount and either wins the game or
 * resets behind a black flash and calls PlayGame again. A death ends in GameOver, from which
 * Revive rejoins the chain at IE_Pass. The state shared between these steps is winCount,
 * targetMingle, isPlaying and the _mingle handle.
 */
#include "game/minigames/game15_mingle/Game15Control.h"

#include "engine/math/Random.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/panels/PanelBase.h"
#include "game/shell/sound/Sfx.h"

namespace Game15 {

using MyLib::CategorySound;

// The event is static on Room and so outlives this component; each Add here needs the matching
// Remove in OnDisable, or the event would keep a handler for a control that is gone.
void Game15Control::OnEnable() {
    Room::OnPlayerInRoomEvent.Add(this, &Game15Control::InRoomCalback);
}

void Game15Control::OnDisable() {
    Room::OnPlayerInRoomEvent.Remove(this, &Game15Control::InRoomCalback);
}

// Room events are ignored between InitGame and PlayGame, so the start camera is not swapped while
// the scene is being reset.
void Game15Control::InRoomCalback(bool inRoom) {
    if (!isPlaying) return;
    if (CameraController* camera = cameraController.get())
        camera->SetCameraType(inRoom ? CamType::Room : CamType::Play);
    if (PlayerController* player = playerController.get()) player->SetInRoom(inRoom);
}

void Game15Control::OnInit() {
    InitGame();
    Sfx::Named("start");
}

void Game15Control::OnActive() {
    Sfx::StopNamed("start");
    PlayGame();
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (PanelBase* panel = PanelInGame.get()) panel->ActiveMe();
}

void Game15Control::OnReloadGame() {
    Log::Info("Reload Game");
}

// A revive counts the lost mingle as passed: the routine goes to IE_Pass, which raises winCount,
// instead of replaying the same group size.
void Game15Control::Revive() {
    GamePlayControl::Revive();
    Log::Info("Revive");
    PlayerController* player = playerController.get();
    if (player) player->ActiveBoosterSpeed(0.15f);
    // The last mingle won by the revive: the player stands up before the win animation.
    if (player && winCount + 1 >= static_cast<int>(mingles.size())) player->StandUp();
    StopCoroutine(_mingle);
    _mingle = StartCoroutine(IE_Pass());
}

// Also runs between mingles, so it must leave winCount alone. isPlaying drops first, so a room
// event raised by the resets below is ignored.
void Game15Control::InitGame() {
    isPlaying = false;
    if (CameraController* camera = cameraController.get()) camera->SetCameraType(CamType::Start);
    if (RoomManager* rooms = roomManager.get()) rooms->Init();
    if (PlayerController* player = playerController.get()) player->Init();
    if (BotManager* bots = botManager.get()) bots->Init();
    if (engine::GameObject* pass = passText.get()) pass->SetActive(false);
    if (LightController* light = lightController.get()) light->Default();
}

void Game15Control::PlayGame() {
    if (mingles.empty()) {
        Log::Error("Game15Control: no mingles are set");
        return;
    }
    isPlaying = true;
    // winCount is the index of the next mingle, held to the last entry: with {4, 3, 5, 2}, one win
    // gives 3, and four wins still give 2.
    targetMingle =
        mingles[static_cast<std::size_t>(std::min<int>(winCount, static_cast<int>(mingles.size()) - 1))];
    StopCoroutine(_mingle);
    _mingle = StartCoroutine(IE_Mingle());
}

engine::Routine Game15Control::IE_Mingle() {
    const int total = static_cast<int>(mingles.size());
    Sfx::Music(CategorySound::Mx_Mingle);
    if (NumberRequirementView* number = numberRequirementView.get()) number->Hide();
    if (CountdownView* countdown = countdownView.get()) countdown->Hide();
    if (WinsInARowView* wins = winsInARowView.get()) wins->Hide();
    // One random factor scales both the ring's turn and the wait, so they stay in step: with speed
    // 9, a factor of 1.1 gives 9.9 seconds, and the range is 7.2 to 10.8.
    const float turn = engine::Random::Range(0.8f, 1.2f);
    if (RoomManager* rooms = roomManager.get()) rooms->StartRoom(turn, speed);
    co_await engine::Wait::Seconds(turn * speed);

    Sfx::Music(CategorySound::Mx_Tension);
    if (RoomManager* rooms = roomManager.get()) rooms->Play(targetMingle);
    if (CameraController* camera = cameraController.get()) camera->SetCameraType(CamType::Play);
    co_await engine::Wait::NextFrame();

    if (BotManager* bots = botManager.get()) bots->Run();
    if (NumberRequirementView* number = numberRequirementView.get()) {
        number->Show(targetMingle);
        number->ShowTut(targetMingle);
    }
    // The extra second covers the wait before the player may move. With runTime 12 the clock
    // starts at 13, and the waits of 1 and 12 seconds bring the door closing to the same moment.
    if (CountdownView* countdown = countdownView.get()) countdown->Show(runTime + 1.f);
    if (WinsInARowView* wins = winsInARowView.get()) wins->Show(winCount, total);
    if (LightController* light = lightController.get()) light->Effect();
    co_await engine::Wait::Seconds(1);

    if (PlayerController* player = playerController.get()) player->SetActive(true);
    co_await engine::Wait::Seconds(runTime);

    // A value that is not above zero hides the hint; the big number stays until the next mingle
    // begins.
    if (NumberRequirementView* number = numberRequirementView.get()) number->ShowTut(-1);
    if (RoomManager* rooms = roomManager.get()) rooms->CloseDoor();
    co_await engine::Wait::Seconds(1);

    if (RoomManager* rooms = roomManager.get()) rooms->EndGame();
    if (BotManager* bots = botManager.get()) bots->EndGame();
    PlayerController* player = playerController.get();
    if (player) player->EndGame();

    // IsDied is read after the rooms, bots and player have all ended the mingle, so a death caused
    // by any of those calls counts. A missing player is treated as a loss.
    if (!player || player->IsDied()) {
        co_await engine::Wait::Seconds(3);
        if (GameMaster* master = GameMaster::I()) master->GameOver();
        co_return;
    }
    if (engine::GameObject* pass = passText.get()) pass->SetActive(true);
    co_await engine::Wait::Seconds(1);
    co_await IE_Pass();
}

engine::Routine Game15Control::IE_Pass() {
    const int total = static_cast<int>(mingles.size());
    // Raised before the view and the test below: after the fourth of four mingles it is 4, and the
    // game is won without another reset.
    ++winCount;
    if (WinsInARowView* wins = winsInARowView.get()) wins->Show(winCount, total);
    if (winCount >= total) {
        if (GameMaster* master = GameMaster::I()) master->GameWin();
        co_return;
    }
    co_await engine::Wait::Seconds(1);
    BlackFlash* flash = blackFlash.get();
    // The reset sits between two equal waits, in the middle of the flash. Without a flash both
    // waits are zero and the next mingle still starts.
    const float half = flash ? flash->Time() : 0.f;
    if (flash) flash->Show();
    co_await engine::Wait::Seconds(half);
    InitGame();
    co_await engine::Wait::Seconds(half);
    PlayGame();
}

engine::Routine Game15Control::IE_Lose() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game15Control::IE_Win() {
    Log::Info("Game Win");
    if (PlayerController* player = playerController.get())
        if (CharacterMovement* m = player->characterMovement.get()) m->AnimVictory();
    Sfx::Haptic(platform::HapticPreset::Success);
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game15
