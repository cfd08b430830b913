/*
 * Holds game time on the first enabling, gathers consent and starts the ad SDKs once consent
 * allows requests. Both an earlier consent and the fresh answer lead to InitializeGoogleMobileAds,
 * which gives game time back and uses _isInitialized to avoid a second start. A realtime fallback
 * gives time back if no answer comes. The privacy form and the ad inspector are opened on request
 * and only log their outcome.
 */
#include "game/services/consent/GoogleMobileAdsController.h"

#include "game/services/AdsManager.h"
#include "game/services/ads/AdmobManager.h"
#include "platform/AdmobSdk.h"
#include "platform/Ump.h"

namespace Mirq::GoogleMobileAds {

void GoogleMobileAdsController::Awake() {
    instance_ = this;
}

void GoogleMobileAdsController::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void GoogleMobileAdsController::OnEnable() {
    // A second enabling would stop game time again, and ResumeGame, which acts once, would not
    // release it.
    if (_wasActivated) return;
    _wasActivated = true;
    // With the time scale at zero a game-time timer would not advance, so the fallback below is
    // scheduled in real time.
    engine::Time::SetTimeScale(0);
    // The fallback also counts as the give-back, so a later answer cannot undo a hold made meanwhile.
    engine::Engine::Get().scheduler().Invoke(
        this, kResumeFallbackSeconds,
        [this] {
            if (_isDidResumeGame) return;
            engine::Log::Warning("Consent: no answer after ", kResumeFallbackSeconds, " s; the game goes on");
            ResumeGame();
        },
        /*realtime=*/true);

    auto& admob = platform::admob::AdmobSdk::Get();
    admob.SetiOSAppPauseOnBackground(true);
    admob.RaiseAdEventsOnUnityMainThread(true);
    admob.SetRequestConfiguration(TestDeviceIds);

    // Nothing else would answer without a consent controller, so time is given back here instead
    // of after the fallback's 30 seconds.
    GoogleMobileAdsConsentController* consent = _consentController.get();
    if (!consent) {
        engine::Log::Error("Consent: no consent controller; ads do not start this run");
        ResumeGame();
        return;
    }
    // Consent from an earlier start already allows ads: start them now.
    if (consent->CanRequestAds()) InitializeGoogleMobileAds();

    engine::Log::Info("Google Mobile Ads gathering consent.");
    engine::Ref<GoogleMobileAdsController> self(this);
    consent->GatherConsent([self](const std::optional<std::string>& error) {
        GoogleMobileAdsController* me = self.get();
        if (!me) return;
        // An error is only logged: the start is still tried, and CanRequestAds decides, so a
        // consent kept from an earlier run can be enough.
        if (error) {
            engine::Log::Error("Failed to gather consent with error: ", *error);
        } else {
            engine::Log::Info("Google Mobile Ads consent updated: ",
                              platform::ConsentStatusName(platform::Ump::Get().GetConsentStatus()));
        }
        me->InitializeGoogleMobileAds();
    });
}

void GoogleMobileAdsController::ResumeGame() {
    // Acts once per object, so a late consent answer leaves alone a time scale that other code has
    // set since.
    if (_isDidResumeGame) return;
    _isDidResumeGame = true;
    engine::Time::SetTimeScale(1);
}

// Can run twice in one start: from OnEnable with the earlier consent, then from the gathering's
// answer. Time is given back first, whether or not ads may start.
void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    ResumeGame();
    // Ads are requested only with the user's consent (or where none is needed).
    GoogleMobileAdsConsentController* consent = _consentController.get();
    if (!consent || !consent->CanRequestAds()) {
        if (!_isInitialized)
            engine::Log::Warning(
                "Google Mobile Ads not started: consent does not allow ad requests in this run");
        return;
    }
    // Holding any value, false included, means a start is under way or done; only an empty one
    // lets the code go on.
    if (_isInitialized.has_value()) return;

    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    // Set before Initialize is called, so that a call made while the SDK is starting stops at the
    // check above, and the answer's own value is written last.
    _isInitialized = false;
    engine::Log::Info("Google Mobile Ads Initializing.");
    engine::Ref<GoogleMobileAdsController> self(this);
    platform::admob::AdmobSdk::Get().Initialize([self](const platform::admob::AdmobSdk::InitStatus& status) {
        GoogleMobileAdsController* me = self.get();
        if (!me) return;
        if (!status) {
            engine::Log::Error("Google Mobile Ads initialization failed.");
            // Back to empty rather than false, so a later call can try the start again.
            me->_isInitialized.reset();
            return;
        }
        for (const auto& [name, state] : *status)
            engine::Log::Info("Adapter ", name, " is ",
                              state == platform::admob::AdapterState::Ready ? "Ready" : "NotReady");
        engine::Log::Info("Google Mobile Ads initialization complete.");
        me->_isInitialized = true;
        // AdMob's manager is started only after the SDK has reported success.
        if (AdmobManager* admob = AdmobManager::Instance()) admob->Init();
    });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    GoogleMobileAdsConsentController* consent = _consentController.get();
    if (!consent) return;
    consent->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            engine::Log::Error("Failed to show consent privacy form with error: ", *error);
        else
            engine::Log::Info("Privacy form opened successfully.");
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    engine::Log::Info("Opening ad Inspector.");
    platform::admob::AdmobSdk::Get().OpenAdInspector(
        [](const std::optional<platform::admob::AdError>& error) {
            if (error)
                engine::Log::Error("Ad Inspector failed to open with error: ", error->GetMessage());
            else
                engine::Log::Info("Ad Inspector opened successfully.");
        });
}

}  // namespace Mirq::GoogleMobileAds
