#pragma once

#include <functional>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game14 {

// The heads-up display of play: the clock of the time left and its bar. Showing it starts the play.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::GameObject> _timer;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _timeTxt;

    // The bar moves in this many steps over the play, finer than its pixels.
    static constexpr float kBarSteps = 1000.f;

    void ActiveMe(std::function<void()> callBack = {}) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetView();
    void SetClockTime(float seconds);
    // "mm:ss" of the whole minutes and seconds: 65.7 s reads 01:05.
    static std::string ConvertToClockTime(float seconds);
    void StartCountTime();
    // Bound in the scene to the seeker's count ending.
    void PlayerStart();

private:
    engine::Routine IE_CountTime(float time);
};

}  // namespace Game14
