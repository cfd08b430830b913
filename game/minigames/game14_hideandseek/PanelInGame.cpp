/*
 * Shows the time left and turns the end of the clock into a win. ActiveMe opens the play in slow
 * motion with a full bar and starts the characters. The clock itself waits for the controller's
 * OnCountTime, which starts IE_CountTime here and, through the link made in the scene,
 * PlayerStart, which restores normal speed.
 */
#include "game/minigames/game14_hideandseek/PanelInGame.h"

#include <cmath>

#include "game/core/GameMaster.h"
#include "game/core/utils/ClockText.h"
#include "game/minigames/game14_hideandseek/CameraController.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"

namespace Game14 {

void PanelInGame::ActiveMe(std::function<void()> callBack) {
    PanelBase::ActiveMe(std::move(callBack));
    engine::Time::SetTimeScale(GameController::kSlowMotion);
    if (CameraController* camera = CameraController::I()) camera->MoveToPosStartFollow(0.5f);
    if (GameController* control = GameController::I.get()) control->PlayGame();
    if (PlayerController* player = PlayerController::I.get()) player->IsAction = true;
    SetView();
}

void PanelInGame::OnEnable() {
    // Paired with the removal in OnDisable, so hiding and showing the panel again does not leave
    // two subscriptions and two clocks.
    if (GameController* control = GameController::I.get())
        control->OnCountTime.Add(this, &PanelInGame::StartCountTime);
}

void PanelInGame::OnDisable() {
    if (GameController* control = GameController::I.get())
        control->OnCountTime.Remove(this, &PanelInGame::StartCountTime);
}

void PanelInGame::SetView() {
    const GameController* control = GameController::I.get();
    const float playTime = control ? control->PlayTime : 0.f;
    // Value and maximum are both the full play time, so the bar starts full; with no controller
    // both are 0.
    if (engine::Slider* slider = _slider.get()) {
        slider->SetMaxValue(playTime);
        slider->SetValue(playTime);
    }
    SetClockTime(playTime);
}

void PanelInGame::SetClockTime(float seconds) {
    // Called each frame during play, but the text changes about once a second, so it is assigned
    // only when it differs.
    if (engine::Text* text = _timeTxt.get())
        if (std::string clock = ConvertToClockTime(seconds); clock != text->text)
            text->text = std::move(clock);
    if (engine::GameObject* timer = _timer.get()) timer->SetActive(true);
}

std::string PanelInGame::ConvertToClockTime(float seconds) {
    return ClockText::MinutesAndSeconds(seconds);
}

void PanelInGame::StartCountTime() {
    if (const GameController* control = GameController::I.get())
        StartCoroutine(IE_CountTime(control->PlayTime));
}

void PanelInGame::PlayerStart() {
    engine::Time::SetTimeScale(1.f);
}

// Counts down only while IsPlay is set. The check for zero comes first, so the clock shows zero
// before GameWin is called, and the return ensures one run calls it once.
engine::Routine PanelInGame::IE_CountTime(float time) {
    for (;;) {
        if (time <= 0.f) {
            SetClockTime(0.f);
            if (GameMaster* master = GameMaster::I()) master->GameWin();
            co_return;
        }
        const GameController* control = GameController::I.get();
        if (control && control->IsPlay) {
            SetClockTime(time);
            // Moved only by a visible step: a bar redrawn for nothing costs the canvas a layout.
            engine::Slider* slider = _slider.get();
            // With a play time of 40 the bar moves once it is 40 / 1000 = 0.04 s behind the clock.
            if (slider && std::abs(slider->value() - time) * kBarSteps >= slider->maxValue())
                slider->SetValue(time);
            time -= engine::Time::deltaTime();
        }
        // Reached on each pass that does not finish, even when play is not on; without it the loop
        // would never give the frame back.
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Game14
