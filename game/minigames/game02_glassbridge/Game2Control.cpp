/*
 * Runs a play of the glass bridge from the choice of the bridge to the result. OnInit picks and
 * shows the bridge; OnActive starts IE_Start, which reveals the true glasses row by row, opens the
 * first row and starts the clock. ActiveStep(true) then moves the play on a row at a time until
 * the win jump, while IE_CountDown breaks the bridge when time runs out. Revive repeats the reveal
 * from the first row. These paths share _currentStep, _currentTime and _isShowTut, so the order in
 * which they set them matters.
 */
#include "game/minigames/game02_glassbridge/Game2Control.h"

#include <algorithm>

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/follow/CameraControl.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/SetShown.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game2 {

namespace {

bool Playing() {
    const GameMaster* master = GameMaster::I();
    return master && master->TypeStateGame() == TypeStateGame::Playing;
}

void LoadResult() {
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace

void Game2Control::Awake() {
    I = this;
}

void Game2Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

engine::Vector3 Game2Control::EndMapPos() const {
    const engine::Transform* end = _endMap.get();
    return end ? end->position() : engine::Vector3{0, 0, 0};
}

void Game2Control::ShowTime() {
    if (Game2::PanelInGame* panel = MyPanelInGame())
        panel->SetTextCountDown(std::to_string(std::max(_currentTime, 0)));
}

void Game2Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game2::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game2Control: the in-game panel is missing or is not a Game2 panel");
    const int index = LevelRecords::Index(kLevelKey, static_cast<int>(_allLevels.size()));
    GameLevel* level = index < 0 ? nullptr : _allLevels[static_cast<std::size_t>(index)].get();
    if (!level) {
        Log::Error("Game2Control: no bridge to play");
        return;
    }
    _gameLevel = level;
    level->gameObject()->SetActive(true);
    _currentTime = level->TotalTime();
    ShowTime();
    Sfx::Named("start");
    engine::Transform* end = _endMap.get();
    // The end area moves to the end of the chosen bridge; EndMapPos then sends the bots there.
    if (const engine::Transform* area = level->PosEndArea(); end && area) end->SetPosition(area->position());
}

void Game2Control::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(MyLib::CategorySound::MX_Game2);
    _currentStep = 0;
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game2::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (PlayerControl* player = _playerControl.get())
        player->Active();
    else
        Log::Error("Game2Control: no player control is set; taps do nothing");
    StartCoroutine(IE_Start());
    if (CameraControl* camera = CameraControl::I()) camera->ActiveFollow(true);
}

engine::Routine Game2Control::IE_Start() {
    GameLevel* level = GetGameLevel();
    const int rows = level ? level->StepCount() : 0;
    for (int i = 0; i < rows; ++i) {
        if (Step* row = level->StepAt(i)) row->ShowTrueMove();
        co_await engine::Wait::Seconds(kRevealStep);
        if (Step* row = level->StepAt(i)) row->HideTrueMove();
    }
    // Only now is the first row opened for a jump; false leaves _currentStep at the 0 set in
    // OnActive.
    ActiveStep(false);
    if (Game2::PanelInGame* panel = MyPanelInGame()) panel->ShowTut(level ? level->NumberLane() : 0);
    _isShowTut = true;
    GameStart.Raise();
    StartCountDown();
}

void Game2Control::ActiveStep(bool isNext) {
    GameLevel* level = GetGameLevel();
    if (!level) return;
    if (isNext) {
        ++_currentStep;
        // On a bridge of 5 rows the indices are 0 to 4, so reaching 5 means the last row has been
        // crossed. No row is opened then, and GameWin is left to the callback of the win jump.
        if (_currentStep == level->StepCount()) {
            PlayerControl* player = _playerControl.get();
            const engine::Transform* point = _pointWin.get();
            if (!player || !point) {
                Log::Error("Game2Control: no player or no win point; the play cannot end in a win");
                return;
            }
            player->JumpToWin(point->position(), [] {
                if (GameMaster* master = GameMaster::I()) master->GameWin();
            });
            return;
        }
    }
    if (Step* row = level->StepAt(_currentStep)) row->EnableJump();
}

void Game2Control::DeActiveStep() {
    if (GameLevel* level = GetGameLevel())
        if (Step* row = level->StepAt(_currentStep)) row->DisableJump();
}

void Game2Control::StartCountDown() {
    if (!_isShowTut) return;
    // IE_Start and IE_Replay set the flag just before they call; clearing it here makes a second
    // call do nothing, so one reveal cannot start two clocks.
    _isShowTut = false;
    if (Game2::PanelInGame* panel = MyPanelInGame()) panel->HideTut();
    _crCountdown = StartCoroutine(IE_CountDown());
}

void Game2Control::StopCountDown() {
    if (_crCountdown) StopCoroutine(_crCountdown);
    _crCountdown = {};
}

engine::Routine Game2Control::IE_CountDown() {
    for (;;) {
        // From 3 the panel shows 3, 2, 1, 0 and the timeout comes 3 s after the start.
        ShowTime();
        co_await engine::Wait::Seconds(1);
        --_currentTime;
        // Tested after the wait, so a play that was won or lost during that second ends the clock
        // without breaking the bridge.
        if (!Playing()) co_return;
        if (_currentTime > 0) continue;
        _currentTime = 0;
        ShowTime();
        // This routine ends here; the fall below must not stop it a second time.
        _crCountdown = {};
        BreakAll();
        // A player who has not jumped is not on the glass and has nothing to fall from, so the
        // loss is raised directly.
        PlayerControl* player = _playerControl.get();
        if (player && player->JumpStepCount() > 0) {
            // The fall raises the loss.
            player->FallDown();
        } else if (GameMaster* master = GameMaster::I()) {
            master->GameOver();
        }
        co_return;
    }
}

void Game2Control::BreakAll() {
    Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
    Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
    GameLevel* level = GetGameLevel();
    if (!level) return;
    for (const auto& held : level->AllSteps()) {
        Step* row = held.get();
        if (!row) continue;
        for (const auto& glass : row->StepObjects())
            if (StepObject* g = glass.get(); g && !g->IsBroken()) _brokenByTimeOut.emplace_back(g);
        // The intact glasses are noted before this call; afterwards they could not be told from
        // those broken by wrong jumps, and Revive would not know which to restore.
        row->BreakAll();
    }
}

void Game2Control::ShowEffectBreak(engine::Vector3 position, const engine::MaterialPtr& material) {
    const EffectBreak* templ = _effBreakStepObject.get();
    if (!templ) return;
    // Each break gets its own copy, which Show activates and later destroys; the template stays as
    // it is.
    engine::GameObject* copy =
        engine::Object::Instantiate(*templ->gameObject(), position, templ->transform()->rotation());
    if (EffectBreak* effect = copy->GetComponent<EffectBreak>()) effect->Show(position, material);
}

void Game2Control::Revive() {
    GamePlayControl::Revive();
    GameLevel* level = GetGameLevel();
    // The clock starts afresh: time left over is not carried on, and kReviveBonus comes on top of
    // the bridge's full time.
    _currentTime = (level ? level->TotalTime() : GameLevel::kFallbackTime) + kReviveBonus;
    ShowTime();
    // The glasses the clock broke stand again; those broken by wrong jumps stay broken.
    for (const auto& glass : _brokenByTimeOut)
        if (StepObject* g = glass.get()) g->Restore();
    _brokenByTimeOut.clear();
    // The replay starts its own clock, so one still running has to end first.
    StopCountDown();
    StartCoroutine(IE_Replay());
}

engine::Routine Game2Control::IE_Replay() {
    // Runs while _currentStep still names the row last opened, so that this row is closed during
    // the reveal.
    DeActiveStep();
    GameLevel* level = GetGameLevel();
    const int rows = level ? level->StepCount() : 0;
    for (int i = 0; i < rows; ++i) {
        if (Step* row = level->StepAt(i)) row->ShowPreSetup();
        co_await engine::Wait::Seconds(kRevealStep);
        if (Step* row = level->StepAt(i)) row->HideTrueMove();
    }
    // ActiveStep(true) raises this to 0 and opens the first row. GameStart is not raised again, so
    // the bots are not sent off a second time.
    _currentStep = -1;
    _isShowTut = true;
    StartCountDown();
    ActiveStep(true);
}

void Game2Control::OnGameWin() {
    // Counted before the routine starts, so the win stands even if the celebration is cut short.
    LevelRecords::CountWin(kLevelKey);
    StartCoroutine(IE_GameWin());
}

void Game2Control::OnGameOver() {
    StartCoroutine(IE_GameOver());
}

engine::Routine Game2Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    CameraControl* camera = CameraControl::I();
    ShowWinEffect(camera);
    SetShown(_doorObject, false);
    if (camera) {
        camera->ActiveFollow(false);
        camera->MoveToPosGameWin(0.25f);
    }
    co_await engine::Wait::Seconds(0.25);
    // The win view shows the player, not the play's hints.
    if (Game2::PanelInGame* panel = MyPanelInGame()) panel->DeActiveMe();
    SetShown(_effWin, true);
    if (PlayerControl* player = _playerControl.get()) player->ShowWin();
    Sfx::Fx(MyLib::CategorySound::Fx_Win);
    co_await engine::Wait::Seconds(5);
    LoadResult();
}

engine::Routine Game2Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    if (CameraControl* camera = CameraControl::I()) {
        camera->ActiveFollow(false);
        if (const PlayerControl* player = _playerControl.get())
            camera->LookAtTarget(player->transform(), 0.5f);
    }
    // The result comes 2.5 s after the loss; the camera's turn to the player takes the first 0.5 s
    // of that.
    co_await engine::Wait::Seconds(2.5);
    Sfx::Fx(MyLib::CategorySound::Fx_Lose);
    LoadResult();
}

}  // namespace Game2
