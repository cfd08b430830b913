#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A five-star rating panel: five stars go to the store's review, fewer to a feedback step.
class PanelRating : public engine::Behaviour {
public:
    bool _isForceRateWhenSelect5Star = true;
    engine::Ref<engine::GameObject> _step1;
    engine::Ref<engine::GameObject> _step2;
    // One star first.
    std::vector<engine::Ref<engine::Button>> _btnArray;
    // The looks of a chosen and of an unchosen star, copied onto the stars' images.
    engine::Ref<engine::Image> _goldStar;
    engine::Ref<engine::Image> _silverStar;
    engine::Ref<engine::Button> _btnRate;
    engine::Ref<engine::Button> _btnLater;
    engine::Ref<engine::Button> _btnNever;
    engine::Ref<engine::Button> _btnNoThanks;
    engine::Ref<engine::Button> _btnGiveFeedback;
    int _rateCount = 0;

    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);

    void Awake() override;

    bool ShowIfSatisfiedCondition(int level, bool showAtOnce);
    bool ShowIfSatisfiedCondition(bool showAtOnce);
    void Show();
    void Hide();
    void OnChooseStar(int starIndex);
    void RateForUs(int starIndex);

    bool IsStarLit(int starIndex) const;
    bool IsRating() const { return _isRating; }

private:
    engine::Routine ChooseRoutine();
    engine::Routine RateRoutine(int n);
    void StartRate(int n);
    void SetStar(int starIndex, bool gold);
    bool Valid(int starIndex) const;

    engine::RoutineHandle _choose;
    // Set once the rate routine has started; the stars and the rate button then wait for the next show.
    bool _isRating = false;
};
