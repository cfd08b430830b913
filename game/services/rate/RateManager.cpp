/*
 * Decides when to ask for a rating, runs the popup and leads the top rating to the store's review.
 * CheckShowRate counts its calls in the save and shows the popup once the conditions hold; a star
 * click then opens the feedback panel or starts the review. The review flow is prepared at Start,
 * ahead of its use, and the store's page is the fallback when it fails. Closing the popup is
 * recorded in the save, then leads through an interstitial to OnHide.
 */
#include "game/services/rate/RateManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/data/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/services/AdsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/RemoteConfigControl.h"

namespace ZK::Rate {
namespace {

constexpr const char* kIsCallShowRate = "RateManager_IsCallShowRate";
constexpr const char* kIsRated = "RateManager_IsRated";
constexpr const char* kCountCallRate = "RateManager_CountCallRate";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr int kStarCount = 5;

int ReadInt(const char* key) {
    const std::int64_t v = engine::SaveStore::Current().GetInt64(key, 0);
    // Saved values are 64-bit, so one outside the int range is held at its limit instead of
    // wrapping: 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

std::int64_t LevelShowRate() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote ? remote->GetLong(EnumRemoteVariable::level_show_rate, 2) : 2;
}

}  // namespace

bool RateManager::IsCallShowRate() {
    return ReadInt(kIsCallShowRate) != 0;
}
void RateManager::SetIsCallShowRate(bool value) {
    engine::SaveStore::Current().SetInt64(kIsCallShowRate, value ? 1 : 0);
}
bool RateManager::IsRated() {
    return ReadInt(kIsRated) != 0;
}
void RateManager::SetIsRated(bool value) {
    engine::SaveStore::Current().SetInt64(kIsRated, value ? 1 : 0);
}
int RateManager::CountCallRate() {
    return ReadInt(kCountCallRate);
}
void RateManager::SetCountCallRate(int value) {
    engine::SaveStore::Current().SetInt64(kCountCallRate, value);
}

void RateManager::Awake() {
    _instance = this;
}

void RateManager::Start() {
    // The handle is kept so that LaunchReview can stop this early preparation if it has to make
    // its own.
    _initReview = StartCoroutine(InitReview(false));
}

void RateManager::OnDestroy() {
    sequence1.Kill();
    sequence2.Kill();
    if (_instance.id() == id()) _instance.Reset();
}

void RateManager::OpenInterstitialGate() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->SetIsCanShowInterAds(true);
    else
        engine::Log::Warning("RateManager: no ad facade; the interstitial gate stays as it is");
}

void RateManager::CheckShowRate() {
    // The first two flags are saved and last across runs; _isShow covers a popup that is open now.
    if (IsRated() || IsCallShowRate() || _isShow) return;
    const int count = CountCallRate();
    // Counted before the conditions are checked, so this call is included. With a threshold of 2,
    // the first call stores 1 and shows nothing, and the second stores 2 and can show the popup.
    // At INT_MAX the count stays put instead of overflowing.
    SetCountCallRate(count < INT_MAX ? count + 1 : count);
    if (!CanShowRating()) {
        OpenInterstitialGate();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
    IsHideBannerByRate = true;
    ShowPopup();
}

// Without remote config the filter counts as on and the threshold is 2. Organic users are turned
// away before either is looked at.
bool RateManager::CanShowRating() const {
    if (AttributionManager::IsUserOrganic()) return false;
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (remote && !remote->GetBool(EnumRemoteVariable::rating_filter_on_off, true)) return false;
    return CountCallRate() >= LevelShowRate();
}

bool RateManager::ShowPopupWithLevelCondition(int currentLevel, int levelInterval) {
    if (IsRated() || levelInterval <= 0) return false;
    // Shows at the threshold level and then every levelInterval levels: with threshold 2 and
    // interval 5, level 12 matches (10 % 5 is 0) and level 11 does not (9 % 5 is 4). The
    // subtraction is done in 64 bits so that it cannot overflow an int. The zero check above also
    // keeps the remainder from dividing by zero.
    if ((static_cast<std::int64_t>(currentLevel) - LevelShowRate()) % levelInterval != 0) return false;
    ShowPopup();
    return true;
}

// Resets the submit buttons, stars and feedback flag first, since the same objects serve every
// showing.
void RateManager::ShowPopup() {
    _isShow = true;
    if (auto* gray = objSubmitGray.get()) gray->SetActive(true);
    if (auto* green = objSubmitGreen.get()) green->SetActive(false);
    for (const auto& star : starsOn)
        if (auto* lit = star.get()) lit->SetActive(false);
    showFB = false;
    if (auto* c = canvas.get()) c->SetEnabled(true);
    engine::RectTransform* panel = container.get();
    engine::CanvasGroup* group = canvasGroup.get();
    if (!panel || !group) {
        engine::Log::Error("RateManager: the popup has no container or canvas group");
        return;
    }
    // Starts one panel height down and fully transparent, the state the sequence below animates
    // from.
    panel->SetAnchoredPosition({0, -panelHeight});
    group->alpha = 0;

    sequence1.Kill();
    sequence1 = engine::Tween::Sequence(this)
                    .Append(engine::Tween::Fade(group, 1, effectTime))
                    .Join(engine::Tween::AnchorPosY(panel, 0, effectTime).SetEase(engine::Ease::Linear))
                    .SetUpdate(true)
                    .OnComplete([this] {
                        // The backdrop gets its handler only once the popup is fully in, so a tap
                        // during the entrance does not close it through the backdrop.
                        if (auto* backdrop = btnBackdrop.get())
                            backdrop->onClick.Add(this, &RateManager::HidePopup);
                    });
}

void RateManager::HidePopup() {
    OpenInterstitialGate();
    // Saved even when the player closes without rating, so CheckShowRate does not ask again;
    // ShowPopupWithLevelCondition looks only at IsRated and still can.
    SetIsCallShowRate(true);
    _isShow = false;
    // Removes the handler that ShowPopup added; otherwise a second tap would hide again, and each
    // showing would add one more.
    if (auto* backdrop = btnBackdrop.get()) backdrop->onClick.Clear();
    engine::RectTransform* panel = container.get();
    engine::CanvasGroup* group = canvasGroup.get();
    if (!panel || !group) return;

    sequence1.Kill();
    sequence1 =
        engine::Tween::Sequence(this)
            .Append(engine::Tween::AnchorPosY(panel, -panelHeight, effectTime).SetEase(engine::Ease::Linear))
            .Join(engine::Tween::Fade(group, 0, effectTime))
            .SetUpdate(true)
            .OnComplete([this] {
                // The canvas stays enabled until the slide-out ends, or the animation would not be
                // seen.
                if (auto* c = canvas.get()) c->SetEnabled(false);
                // Runs after the interstitial, or at once without an ad manager, so OnHide
                // listeners are told on both paths.
                auto done = [] {
                    if (AdsManager* ads = AdsManager::Instance()) ads->ShowMRec();
                    OnHide.Raise();
                };
                if (AdsManager* ads = AdsManager::Instance())
                    ads->ShowInterstitial(done, "Rate_Close");
                else
                    done();
            });
}

void RateManager::OnStarClick(int value) {
    if (value < 0 || value >= kStarCount) {
        engine::Log::Error("RateManager: star ", value, " is not one of the five; ignored");
        return;
    }
    if (auto* gray = objSubmitGray.get()) gray->SetActive(false);
    if (auto* green = objSubmitGreen.get()) green->SetActive(true);
    // Indexes start at 0: a click on 2 lights stars 0, 1 and 2 and leads to the feedback, while 4,
    // the last star, leads to the review.
    for (std::size_t i = 0; i < starsOn.size(); ++i)
        if (auto* lit = starsOn[i].get()) lit->SetActive(static_cast<int>(i) <= value);
    if (value < kStarCount - 1) {
        ShowFeedback();
        return;
    }
    RateAndReview();
    SetIsRated(true);
}

void RateManager::ShowFeedback() {
    // Choosing another low star updates the lit stars but does not replay the animation; ShowPopup
    // clears the flag.
    if (showFB) return;
    showFB = true;
    engine::GameObject* feedback = feedbackObj.get();
    if (feedback) feedback->transform()->SetLocalScale({0, 0, 0});
    if (auto* title = titleObject.get()) title->SetActive(false);
    sequence2.Kill();
    engine::RectTransform* row = starRow.get();
    engine::Transform* top = topPoint.get();
    if (!row || !top || !feedback) return;
    sequence2 =
        engine::Tween::Sequence(this)
            .Append(engine::Tween::Move(row->transform(), top->position(), effectTime)
                        .SetEase(engine::Ease::Linear))
            .Join(engine::Tween::Scale(feedback->transform(), 1.f, effectTime).SetEase(engine::Ease::Linear))
            .SetUpdate(true);
}

void RateManager::RateAndReview() {
    // The review is started before the popup hides, so it does not wait for the closing animation
    // or the interstitial.
    StartCoroutine(LaunchReview());
    HidePopup();
}

engine::Routine RateManager::InitReview(bool force) {
    const engine::Completion<ReviewFlow> answer = ReviewClient::Current().RequestReviewFlow();
    const ReviewFlow flow = co_await answer;
    if (flow.ok) {
        _playReviewInfo = flow.info;
    } else {
        engine::Log::Warning("RateManager: the review could not be prepared: ", flow.error);
        // Only a forced run opens the store's page. The early run at Start fails with just a log
        // line, as the player has not asked for anything yet.
        if (force) DirectlyOpen();
    }
}

engine::Routine RateManager::LaunchReview() {
    if (!_playReviewInfo) {
        // The early preparation may still be waiting; stopping it leaves the forced run as the
        // only one to set _playReviewInfo.
        if (_initReview) StopCoroutine(_initReview);
        co_await InitReview(true);
        // The forced preparation has already opened the store's page.
        if (!_playReviewInfo) co_return;
    }
    const engine::Completion<bool> launch = ReviewClient::Current().LaunchReviewFlow(*_playReviewInfo);
    const bool ok = co_await launch;
    // Each prepared flow is used for one launch, successful or not; the next launch prepares a new
    // one.
    _playReviewInfo.reset();
    if (!ok) {
        engine::Log::Warning("RateManager: the review could not be launched");
        DirectlyOpen();
    }
}

void RateManager::DirectlyOpen() {
    const AppsFlyerManager* settings = AppsFlyerManager::Instance();
    // The page's address is built from the app identifier, so an empty one would lead to no app's
    // page.
    if (!settings || settings->appIdentifier.empty()) {
        engine::Log::Error(
            "RateManager: the app's identifier is not known; the store's page cannot be opened");
        return;
    }
    ReviewClient::Current().OpenURL(kStorePage + settings->appIdentifier);
}

}  // namespace ZK::Rate
