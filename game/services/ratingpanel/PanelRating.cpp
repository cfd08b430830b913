/*
 * Drives the rating panel from the star tap to the store review or the feedback step. A tap stores
 * the zero-based star index in _rateCount and plays ChooseRoutine, which lights the stars and then
 * enables the rate button. StartRate locks the panel through _isRating and lets RateRoutine pick
 * the way on; Show lifts that lock. Two saved flags outlast the session: whether a show was asked
 * for, and whether the player is done with rating.
 */
#include "game/services/ratingpanel/PanelRating.h"

#include "engine/core/Log.h"
#include "engine/data/SaveStore.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/ratingpanel/InAppReview.h"

namespace {

constexpr const char* kIsCallShowRate = "PanelRating_IsCallShowRate";
constexpr const char* kIsRated = "PanelRating_IsRated";
constexpr double kStarStep = 0.1;

}  // namespace

bool PanelRating::IsCallShowRate() { return engine::SaveStore::Current().GetBool(kIsCallShowRate, false); }
void PanelRating::SetIsCallShowRate(bool value) { engine::SaveStore::Current().SetBool(kIsCallShowRate, value); }
bool PanelRating::IsRated() { return engine::SaveStore::Current().GetBool(kIsRated, false); }
void PanelRating::SetIsRated(bool value) { engine::SaveStore::Current().SetBool(kIsRated, value); }

void PanelRating::Awake() {
    // An empty entry is skipped but keeps its place, so the other stars still report their own
    // index.
    for (std::size_t i = 0; i < _btnArray.size(); ++i)
        if (engine::Button* star = _btnArray[i].get())
            star->onClick.Add(this, [this, i] { OnChooseStar(static_cast<int>(i)); });
    if (engine::Button* rate = _btnRate.get())
        rate->onClick.Add(this, [this] {
            // A second press after rating has started would start the review again.
            if (_isRating) return;
            StartRate(_rateCount);
            SetIsRated(true);
        });
    if (engine::Button* later = _btnLater.get()) later->onClick.Add(this, &PanelRating::Hide);
    // These three answers are final: the saved flag makes later condition checks return false. The
    // later button only hides the panel, so it can come back.
    for (const auto* forGood : {&_btnNever, &_btnNoThanks, &_btnGiveFeedback})
        if (engine::Button* button = forGood->get())
            button->onClick.Add(this, [this] {
                SetIsRated(true);
                Hide();
            });
}

// Levels below the remote limit leave the saved flags untouched. With the fallback limit of 2,
// level 1 returns false and level 2 goes on to the second check.
bool PanelRating::ShowIfSatisfiedCondition(int level, bool showAtOnce) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    const std::int64_t levelShowRate = remote ? remote->GetLong(EnumRemoteVariable::level_show_rate, 2) : 2;
    if (level < levelShowRate) return false;
    return ShowIfSatisfiedCondition(showAtOnce);
}

// The call is recorded even when the player has already rated. True means the panel may be shown;
// with showAtOnce false, showing it is left to the caller.
bool PanelRating::ShowIfSatisfiedCondition(bool showAtOnce) {
    SetIsCallShowRate(true);
    if (IsRated()) return false;
    if (showAtOnce) Show();
    return true;
}

void PanelRating::Show() {
    gameObject()->SetActive(true);
    // A star animation left from the last show would go on lighting stars and enable the rate
    // button after the reset below.
    StopCoroutine(_choose);
    _isRating = false;
    for (int i = 0; i < static_cast<int>(_btnArray.size()); ++i) SetStar(i, false);
    if (engine::Button* rate = _btnRate.get()) rate->SetInteractable(false);
    if (engine::GameObject* step1 = _step1.get()) step1->SetActive(true);
    if (engine::GameObject* step2 = _step2.get()) step2->SetActive(false);
}

void PanelRating::Hide() { gameObject()->SetActive(false); }

// Tapping another star during the animation restarts it with the new choice.
void PanelRating::OnChooseStar(int starIndex) {
    if (_isRating || !Valid(starIndex)) return;
    _rateCount = starIndex;
    StopCoroutine(_choose);
    _choose = StartCoroutine(ChooseRoutine());
}

void PanelRating::RateForUs(int starIndex) {
    if (_isRating || !Valid(starIndex)) return;
    _rateCount = starIndex;
    StartRate(starIndex);
}

bool PanelRating::Valid(int starIndex) const {
    if (starIndex >= 0 && starIndex < static_cast<int>(_btnArray.size()) && starIndex < 5) return true;
    engine::Log::Error("PanelRating: star ", starIndex, " is not one of the panel's stars; ignored");
    return false;
}

// Lights the stars one by one, waiting 0.1 s after each: index 2 lights three stars and enables
// the rate button after about 0.3 s. Index 4 goes straight on to rating if
// _isForceRateWhenSelect5Star is set.
engine::Routine PanelRating::ChooseRoutine() {
    for (int i = 0; i < static_cast<int>(_btnArray.size()); ++i) SetStar(i, false);
    for (int i = 0; i <= _rateCount; ++i) {
        SetStar(i, true);
        co_await engine::Wait::Seconds(kStarStep);
    }
    if (engine::Button* rate = _btnRate.get()) rate->SetInteractable(true);
    if (_isForceRateWhenSelect5Star && _rateCount == 4) {
        StartRate(4);
        SetIsRated(true);
    }
}

void PanelRating::StartRate(int n) {
    StopCoroutine(_choose);
    _isRating = true;
    StartCoroutine(RateRoutine(n));
}

// n is an index, so 0 to 3, one to four stars, lead to the feedback step, which stays open until a
// button closes it. Index 4 starts the review on InAppReview and hides the panel after 4 * 0.1 +
// 0.5 = 0.9 s without waiting for the review's result.
engine::Routine PanelRating::RateRoutine(int n) {
    if (n <= 3) {
        if (engine::GameObject* step1 = _step1.get()) step1->SetActive(false);
        if (engine::GameObject* step2 = _step2.get()) step2->SetActive(true);
        co_return;
    }
    if (InAppReview* review = InAppReview::Instance())
        review->StartRequestReview();
    else
        engine::Log::Error("PanelRating: there is no InAppReview; the review is skipped");
    co_await engine::Wait::Seconds(n * kStarStep + 0.5);
    Hide();
}

// The index is not checked here; callers must keep it within _btnArray. A star without an image,
// or a missing look, is left as it is.
void PanelRating::SetStar(int starIndex, bool gold) {
    const engine::Button* star = _btnArray[static_cast<std::size_t>(starIndex)].get();
    const engine::Image* look = gold ? _goldStar.get() : _silverStar.get();
    auto* image = star ? dynamic_cast<engine::Image*>(star->targetGraphic.get()) : nullptr;
    if (!image || !look) return;
    image->sprite = look->sprite;
    image->color = look->color;
}

// Judged by colour alone, so the gold and silver looks must differ in colour.
bool PanelRating::IsStarLit(int starIndex) const {
    if (starIndex < 0 || starIndex >= static_cast<int>(_btnArray.size())) return false;
    const engine::Button* star = _btnArray[static_cast<std::size_t>(starIndex)].get();
    const engine::Image* gold = _goldStar.get();
    auto* image = star ? dynamic_cast<engine::Image*>(star->targetGraphic.get()) : nullptr;
    return image && gold && image->color == gold->color;
}
