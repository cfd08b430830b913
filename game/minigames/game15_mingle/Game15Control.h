/*
 * Declares the level's controller: references to the scene's managers and views, the timing of a
 * mingle, and the progress through the series. BuildMingleScene fills the references and values;
 * the lifecycle overrides then start the private routines, which do the timed work.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GamePlayControl.h"
#include "game/minigames/game15_mingle/BlackFlash.h"
#include "game/minigames/game15_mingle/BotManager.h"
#include "game/minigames/game15_mingle/CameraController.h"
#include "game/minigames/game15_mingle/CountdownView.h"
#include "game/minigames/game15_mingle/LightController.h"
#include "game/minigames/game15_mingle/NumberRequirementView.h"
#include "game/minigames/game15_mingle/PlayerController.h"
#include "game/minigames/game15_mingle/RoomManager.h"
#include "game/minigames/game15_mingle/WinsInARowView.h"

namespace Game15 {

// Mingle: a series of mingles, each a turn of the ring, a group size, a run for the rooms and a
// judgement; surviving every mingle wins.
class Game15Control : public GamePlayControl {
public:
    engine::Ref<RoomManager> roomManager;
    engine::Ref<PlayerController> playerController;
    engine::Ref<BotManager> botManager;
    engine::Ref<CameraController> cameraController;
    engine::Ref<LightController> lightController;
    engine::Ref<NumberRequirementView> numberRequirementView;
    engine::Ref<CountdownView> countdownView;
    engine::Ref<WinsInARowView> winsInARowView;
    engine::Ref<BlackFlash> blackFlash;
    engine::Ref<engine::GameObject> passText;
    // Seconds for the ring's turn before the random factor, so a larger value makes a slower ring.
    float speed = 9.f;
    // Seconds the player may move before the doors close.
    float runTime = 9.f;
    // Group size of each mingle in playing order; its length is the number of wins needed.
    // PlayGame refuses to start when it is empty.
    std::vector<int> mingles;
    int winCount = 0;
    bool isPlaying = false;

    // Static, so it can be read without a reference to the control; PlayGame sets it before each
    // mingle.
    static inline int targetMingle = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnInit() override;
    void OnActive() override;
    void Revive() override;
    void OnGameOver() override { StartCoroutine(IE_Lose()); }
    void OnGameWin() override { StartCoroutine(IE_Win()); }
    void OnReloadGame() override;
    std::string GetGameName() override { return "15_Mingle"; }

    void InitGame();
    void PlayGame();

private:
    void InRoomCalback(bool inRoom);
    engine::Routine IE_Mingle();
    engine::Routine IE_Pass();
    engine::Routine IE_Lose();
    engine::Routine IE_Win();

    // Holds the current mingle or pass routine, so that Revive and PlayGame can stop it before
    // starting another.
    engine::RoutineHandle _mingle;
};

}  // namespace Game15
