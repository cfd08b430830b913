/*
 * Plays the part of the AdMob SDK from the current Scenario: requests are journalled, their
 * outcome is taken from the script, and the answer comes later through the Dispatcher. Since
 * callers get results after their call has returned, the posted work holds ads, views and loaders
 * by weak pointer and copes with their having gone. Full-screen ads go from Load to Show to a
 * placeholder that blocks other full-screen ads until its time is up. Banner views are listed for
 * AdViewsOverlay to draw, and native ads report an impression once a part of them is registered.
 */
#include "platform/AdmobSdk.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AdViewsOverlay.h"
#include "platform/Clock.h"
#include "platform/Dispatcher.h"
#include "platform/FullscreenAdOverlay.h"
#include "platform/Journal.h"
#include "platform/Lifecycle.h"

namespace platform::admob {
namespace {

// Used for the age of loaded ads, so moving Clock moves their expiry too; the placeholder's start
// uses the engine's own time instead.
double WallSeconds() {
    return std::chrono::duration<double>(Clock::Now().time_since_epoch()).count();
}

// Takes the scripted outcome of the n-th attempt, counted from 0, or the fallback once the list is
// used up. With loads {Error, Ad}, the third and later loads get script.load.
template <class T>
const T& Pick(const std::vector<T>& list, std::size_t n, const T& fallback) {
    return n < list.size() ? list[n] : fallback;
}

}  // namespace

const char* PrecisionName(PrecisionType type) {
    switch (type) {
        case PrecisionType::Unknown:
            return "Unknown";
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
    }
    // Catches values outside the enum.
    return "Unknown";
}

const char* FormatName(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "INTERSTITIAL";
        case Format::Rewarded:
            return "REWARDED";
        case Format::AppOpen:
            return "APP_OPEN";
    }
    return "INTERSTITIAL";
}

std::string ResponseInfo::ToString() const {
    return "{ResponseId: " + ResponseId + ", Adapter: " + LoadedAdapterResponseInfo.AdapterClassName +
           ", AdSourceName: " + LoadedAdapterResponseInfo.AdSourceName + "}";
}

AdmobSdk& AdmobSdk::Get() {
    return engine::Engine::Get().Service<AdmobSdk>();
}

// Returns a live reference into the current scenario, looked up at each call, so a change of
// script takes effect at the next request. A format outside the enum falls back to the
// interstitial's script.
AdmobFormatScript& AdmobSdk::ScriptOf(Format format) const {
    auto& admob = Scenario::Current().admob;
    switch (format) {
        case Format::Interstitial:
            return admob.interstitial;
        case Format::Rewarded:
            return admob.rewarded;
        case Format::AppOpen:
            return admob.appOpen;
    }
    return admob.interstitial;
}

AdValue AdmobSdk::ValueOf(const AdmobFormatScript& script) const {
    // The clamp keeps a scripted number within the enum before the cast: 7 becomes 3, -1 becomes
    // 0.
    return {script.valueMicros, script.currency,
            static_cast<PrecisionType>(std::clamp(script.precision, 0, 3))};
}

std::optional<ResponseInfo> AdmobSdk::InfoOf(const AdmobFormatScript& script, const std::string& unit) const {
    if (!script.responseInfo) return std::nullopt;
    (void)unit;
    // The id is made from the journal's length, so it grows as calls are recorded: with 12 entries
    // it is "response-12". Two calls with no record in between get the same id.
    return ResponseInfo{"response-" + std::to_string(Journal::Entries().size()),
                        {"GADMediationAdapterStandIn", "5450213213286189855", "AdMob Network"}};
}

// This setting and the two after it are journalled and change nothing else here.
void AdmobSdk::SetiOSAppPauseOnBackground(bool pause) {
    Journal::Record("admob", "SetiOSAppPauseOnBackground", {{"pause", pause}});
}

void AdmobSdk::RaiseAdEventsOnUnityMainThread(bool mainThread) {
    Journal::Record("admob", "RaiseAdEventsOnUnityMainThread", {{"mainThread", mainThread}});
}

void AdmobSdk::SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) {
    Journal::Record("admob", "SetRequestConfiguration", {{"testDeviceIds", testDeviceIds}});
}

void AdmobSdk::Initialize(std::function<void(const InitStatus&)> onComplete) {
    ++initializeCalls_;
    Journal::Record("admob", "Initialize");
    const AdmobScript& script = Scenario::Current().admob;
    InitStatus status;
    // Without a scripted status the callback receives an empty optional, which its receiver must
    // expect. Otherwise each scripted adapter is reported as ready.
    if (script.initStatus) {
        status.emplace();
        for (const auto& name : script.adapters) (*status)[name] = AdapterState::Ready;
    }
    // The status is settled now and only delivered after the latency, so changing the script
    // meanwhile does not alter it.
    Dispatcher::Get().Post(script.initLatency, [status, onComplete = std::move(onComplete)] {
        Journal::Record("admob", "OnInitializationComplete", {{"status", status.has_value()}});
        if (onComplete) onComplete(status);
    });
}

// Decides the outcome at once and reports it after the scripted latency. Each format has its own
// counter, so loading an interstitial does not use up a rewarded ad's scripted outcome. The
// request's contents play no part.
void AdmobSdk::Load(Format format, const std::string& unit, const AdRequest&, LoadCallback onLoaded) {
    Journal::Record("admob", std::string("Load ") + FormatName(format), {{"unit", unit}});
    const AdmobFormatScript& script = ScriptOf(format);
    const std::size_t n = loads_[format]++;
    const AdmobLoad outcome = Pick(script.loads, n, script.load);
    auto info = InfoOf(script, unit);
    Dispatcher::Get().Post(script.loadLatency, [format, unit, outcome, info, onLoaded = std::move(onLoaded)] {
        switch (outcome) {
            case AdmobLoad::Ad: {
                Journal::Record("admob", std::string("OnAdLoaded ") + FormatName(format), {{"unit", unit}});
                // The age starts at delivery, so the latency does not count towards it. The ad
                // must be made as a shared_ptr because StartShow calls weak_from_this, and the
                // callback has to keep the pointer or the ad is gone.
                if (onLoaded)
                    onLoaded(std::make_shared<FullscreenAd>(format, unit, info, WallSeconds()), std::nullopt);
                break;
            }
            case AdmobLoad::Error:
                Journal::Record("admob", std::string("OnAdFailedToLoad ") + FormatName(format),
                                {{"unit", unit}});
                if (onLoaded) onLoaded(nullptr, AdError{3, "No fill."});
                break;
            // Neither an ad nor an error: a receiver that tests only the error would go on with a
            // null ad.
            case AdmobLoad::Neither:
                Journal::Record("admob", std::string("OnAdLoadedNeither ") + FormatName(format),
                                {{"unit", unit}});
                if (onLoaded) onLoaded(nullptr, std::nullopt);
                break;
        }
    });
}

// --- full-screen ads ---

FullscreenAd::FullscreenAd(Format format, std::string unit, std::optional<ResponseInfo> info,
                           double loadedAtWall)
    : format_(format), unit_(std::move(unit)), info_(std::move(info)), loadedAtWall_(loadedAtWall) {}

// Guards the public calls on an ad. After Destroy, a call is logged, journalled under its name and
// answered with false, so the caller returns early; a second Destroy is reported in the same way.
bool FullscreenAd::CheckAlive(const char* what) const {
    if (!destroyed_) return true;
    engine::Log::Error("AdMob: ", what, " on a destroyed ", FormatName(format_), " ad; ignored");
    Journal::Record("admob", "UsedAfterDestroy", {{"format", FormatName(format_)}, {"call", what}});
    return false;
}

bool FullscreenAd::CanShowAd() const {
    if (!CheckAlive("CanShowAd")) return false;
    const double stale = AdmobSdk::Get().ScriptOf(format_).staleSeconds;
    // An ad can be shown once and only while younger than staleSeconds: with a limit of 3600, an
    // age of exactly 3600 is already too old.
    return !shown_ && WallSeconds() - loadedAtWall_ < stale;
}

std::optional<ResponseInfo> FullscreenAd::GetResponseInfo() const {
    if (!CheckAlive("GetResponseInfo")) return std::nullopt;
    return info_;
}

void FullscreenAd::Destroy() {
    if (!CheckAlive("Destroy")) return;
    destroyed_ = true;
    Journal::Record("admob", "Destroy", {{"format", FormatName(format_)}});
}

void FullscreenAd::Show(std::function<void(const Reward&)> onReward) {
    if (!CheckAlive("Show")) return;
    Journal::Record("admob", std::string("Show ") + FormatName(format_), {{"unit", unit_}});
    // The SDK runs the show because the placeholder is shared by all full-screen ads.
    AdmobSdk::Get().StartShow(*this, std::move(onReward));
}

// Checks whether the ad may open, puts up the placeholder, then posts two steps: the opening
// events at once and the closing ones when the ad's time is up. Each refusal ends in a posted
// failure event instead, and onReward is then not called.
void AdmobSdk::StartShow(FullscreenAd& ad, std::function<void(const Reward&)> onReward) {
    std::weak_ptr<FullscreenAd> weak = ad.weak_from_this();
    const Format format = ad.format();
    // Failures are posted even with no delay, so the handler runs outside the call to Show. If the
    // ad is gone by then, the journal still gets its entry but no event is raised.
    auto fail = [weak, format](int code, const char* message) {
        Dispatcher::Get().Post(0, [weak, format, code, message] {
            Journal::Record("admob", std::string("OnAdFullScreenContentFailed ") + FormatName(format),
                            {{"message", message}});
            if (auto a = weak.lock()) a->OnAdFullScreenContentFailed.Raise(AdError{code, message});
        });
    };
    if (ad.shown_) return fail(1, "The ad has already been shown.");
    // Tested before shown_ is set, so an ad refused because another is on screen can be tried
    // again. MAX and AdMob ads exclude each other here.
    if (placeholder_ || MaxSdk::Get().placeholder()) return fail(2, "Another full-screen ad is showing.");
    ad.shown_ = true;

    AdmobFormatScript& script = ScriptOf(format);
    // The counter moves only for shows that passed the checks above, so a refusal leaves the
    // scripted outcome for the next try. An ad that fails to open is already marked as shown and
    // can't be used again.
    const AdmobShow outcome = Pick(script.shows, shows_[format]++, script.show);
    if (outcome == AdmobShow::FailedToOpen) return fail(3, "The ad failed to open.");

    const AdmobScript& all = Scenario::Current().admob;
    const bool toEnd = outcome == AdmobShow::Complete;
    // An ad closed early ends after closeAfter, but not later than its full length: with
    // closeAfter 5 and adSeconds 30 it lasts 5 seconds, with closeAfter 40 it lasts 30.
    const double seconds = toEnd ? script.adSeconds : std::min(script.closeAfter, script.adSeconds);
    const char* caption = format == Format::Rewarded  ? "REWARDED"
                          : format == Format::AppOpen ? "APP_OPEN"
                                                      : "INTER";
    placeholder_ = FullscreenPlaceholder{caption, engine::Time::realtimeSinceStartup(), seconds};
    Journal::Record("admob", "PlaceholderShown", {{"format", FormatName(format)}, {"seconds", seconds}});
    FullscreenAdOverlay::Ensure().Refresh();

    // Settled once and captured by the closing step, so that a Pause is matched by a Resume even
    // if the script changes during the ad.
    const bool pause = all.pauseApp && Dispatcher::Get().externalPump();
    const AdValue value = ValueOf(script);
    auto& dispatcher = Dispatcher::Get();
    if (pause) dispatcher.Post(0, [] { Lifecycle::Pause("admob"); });
    dispatcher.Post(0, [weak, format, value] {
        // Locking once for the whole step keeps the ad alive through all three events, even if a
        // handler drops the last other pointer to it.
        auto a = weak.lock();
        Journal::Record("admob", std::string("OnAdFullScreenContentOpened ") + FormatName(format));
        if (a) a->OnAdFullScreenContentOpened.Raise();
        Journal::Record("admob", std::string("OnAdImpressionRecorded ") + FormatName(format));
        if (a) a->OnAdImpressionRecorded.Raise();
        Journal::Record("admob", std::string("OnAdPaid ") + FormatName(format),
                        {{"micros", value.Value}, {"currency", value.CurrencyCode}});
        if (a) a->OnAdPaid.Raise(value);
    });
    // Only a rewarded ad watched to its end pays. The script's count may be 0 or above 1, and
    // onReward runs that many times, before the closed event.
    const int rewards = format == Format::Rewarded && toEnd ? script.rewards : 0;
    const bool resumeFirst = all.resumeOrder == ResumeOrder::ResumeThenHidden;
    dispatcher.Post(
        seconds, [this, weak, format, rewards, pause, resumeFirst, onReward = std::move(onReward)] {
            for (int i = 0; i < rewards; ++i) {
                Journal::Record("admob", "OnUserEarnedReward");
                if (onReward) onReward(Reward{"coins", 1});
            }
            // The script picks the order the game sees: the app resumes before the closed event,
            // or in a separately posted step after it.
            if (pause && resumeFirst) Lifecycle::Resume("admob");
            // Cleared before the closed event, so a handler may show the next ad straight away
            // without being refused for this one.
            placeholder_.reset();
            FullscreenAdOverlay::Ensure().Refresh();
            Journal::Record("admob", std::string("OnAdFullScreenContentClosed ") + FormatName(format));
            if (auto a = weak.lock()) a->OnAdFullScreenContentClosed.Raise();
            if (pause && !resumeFirst) Dispatcher::Get().Post(0, [] { Lifecycle::Resume("admob"); });
        });
}

// --- banner views ---

std::shared_ptr<BannerView> AdmobSdk::CreateBannerView(const std::string& unit, AdSize size,
                                                       AdPosition position) {
    ++bannerViewsCreated_;
    Journal::Record("admob", "CreateBannerView",
                    {{"unit", unit},
                     {"width", size.width},
                     {"height", size.height},
                     {"position", static_cast<int>(position)}});
    // Makes sure the overlay exists before there is a view to draw.
    AdViewsOverlay::Ensure();
    auto view = std::make_shared<BannerView>(unit, size, position);
    // The list holds weak pointers, so the caller owns the view and a dropped one vanishes by
    // itself. Dead entries are swept out here, whenever a new view is added.
    std::erase_if(views_, [](const auto& w) { return w.expired(); });
    views_.push_back(view);
    return view;
}

// Hands out owning pointers to the views that are still held and not destroyed, so they stay valid
// while the caller goes through the list.
std::vector<std::shared_ptr<BannerView>> AdmobSdk::Views() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& w : views_)
        if (auto v = w.lock(); v && !v->destroyed()) out.push_back(v);
    return out;
}

BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position) {}

bool BannerView::CheckAlive(const char* what) const {
    if (!destroyed_) return true;
    engine::Log::Error("AdMob: ", what, " on a destroyed banner view; ignored");
    Journal::Record("admob", "UsedAfterDestroy", {{"format", "BANNER"}, {"call", what}});
    return false;
}

// Picks the outcome now and applies it to the view after the latency. A failed load leaves loaded_
// as it was, so a view that already had an ad goes on showing it.
void BannerView::LoadAd(const AdRequest& request) {
    if (!CheckAlive("LoadAd")) return;
    const auto it = request.Extras.find("collapsible");
    Journal::Record(
        "admob", "BannerView.LoadAd",
        {{"unit", unit_}, {"collapsible", it == request.Extras.end() ? std::string() : it->second}});
    AdmobSdk& sdk = AdmobSdk::Get();
    const AdmobFormatScript& script = Scenario::Current().admob.banner;
    // One counter serves all banner views: the second load takes the second scripted outcome,
    // whichever view asks.
    const AdmobLoad outcome = Pick(script.loads, sdk.bannerLoads_++, script.load);
    // Needs both sides: the script must allow it and the request must carry the "collapsible"
    // extra, whose value is only journalled.
    const bool collapsible = script.collapsible && it != request.Extras.end();
    const AdValue value = sdk.ValueOf(script);
    std::weak_ptr<BannerView> weak = weak_from_this();
    Dispatcher::Get().Post(script.loadLatency, [weak, outcome, collapsible, value] {
        auto v = weak.lock();
        // A view dropped or destroyed during the latency gets no event and leaves no journal entry
        // for the result.
        if (!v || v->destroyed_) return;
        if (outcome == AdmobLoad::Ad) {
            v->loaded_ = true;
            v->collapsible_ = collapsible;
            Journal::Record("admob", "BannerView.OnBannerAdLoaded",
                            {{"unit", v->unit_}, {"collapsible", collapsible}});
            v->OnBannerAdLoaded.Raise();
            // Revenue and impression are reported only if the view is visible when the ad arrives.
            // Showing it later does not make up for them, as Show only sets the flag.
            if (v->visible_) {
                Journal::Record("admob", "BannerView.OnAdPaid", {{"micros", value.Value}});
                v->OnAdPaid.Raise(value);
                v->OnAdImpressionRecorded.Raise();
            }
        } else {
            Journal::Record("admob", "BannerView.OnBannerAdLoadFailed", {{"unit", v->unit_}});
            v->OnBannerAdLoadFailed.Raise(AdError{3, "No fill."});
        }
    });
}

void BannerView::Show() {
    if (!CheckAlive("Show")) return;
    Journal::Record("admob", "BannerView.Show", {{"unit", unit_}});
    // The box appears at the overlay's next Refresh, provided an ad has loaded.
    visible_ = true;
}

void BannerView::Hide() {
    if (!CheckAlive("Hide")) return;
    Journal::Record("admob", "BannerView.Hide", {{"unit", unit_}});
    visible_ = false;
}

void BannerView::Destroy() {
    if (!CheckAlive("Destroy")) return;
    Journal::Record("admob", "BannerView.Destroy", {{"unit", unit_}});
    // From here on Views leaves this one out, so its box disappears at the next Refresh.
    destroyed_ = true;
}

bool BannerView::IsCollapsible() const {
    return CheckAlive("IsCollapsible") && collapsible_;
}

std::optional<ResponseInfo> BannerView::GetResponseInfo() const {
    // A live view has no response info until a load has succeeded.
    if (!CheckAlive("GetResponseInfo") || !loaded_) return std::nullopt;
    // Made anew at each request, while a full-screen ad keeps the info it got when loaded.
    return AdmobSdk::Get().InfoOf(Scenario::Current().admob.banner, unit_);
}

// --- native ads ---

bool NativeAd::Register(const char* part, engine::GameObject* object) {
    // Journalled before the null check, so a failed registration shows up too, with an empty
    // object name.
    Journal::Record("admob", std::string("NativeAd.Register") + part,
                    {{"object", object ? object->name() : std::string()}});
    if (!object) return false;
    // The first real object registered, whichever part it is, raises the impression; later parts
    // of the same ad don't raise it again.
    if (!impressed_) {
        impressed_ = true;
        impression.Raise();
    }
    return true;
}

bool NativeAd::RegisterIconImageGameObject(engine::GameObject* o) {
    return Register("IconImage", o);
}
bool NativeAd::RegisterAdChoicesLogoGameObject(engine::GameObject* o) {
    return Register("AdChoicesLogo", o);
}
bool NativeAd::RegisterHeadlineTextGameObject(engine::GameObject* o) {
    return Register("HeadlineText", o);
}
bool NativeAd::RegisterCallToActionGameObject(engine::GameObject* o) {
    return Register("CallToAction", o);
}
bool NativeAd::RegisterAdvertiserTextGameObject(engine::GameObject* o) {
    return Register("AdvertiserText", o);
}

// Requests one native ad; the outcome is chosen now, but texts and image count are read from the
// script on delivery, so a change during the latency still shows in the ad.
void AdLoader::LoadAd(const AdRequest&) {
    Journal::Record("admob", "AdLoader.LoadAd", {{"unit", unit_}});
    AdmobSdk& sdk = AdmobSdk::Get();
    const AdmobScript& script = Scenario::Current().admob;
    const AdmobLoad outcome = Pick(script.native.loads, sdk.nativeLoads_++, script.native.load);
    // Read after the counter moved, so the first load has n = 1.
    const std::size_t n = sdk.nativeLoads_;
    std::weak_ptr<AdLoader> weak = weak_from_this();
    Dispatcher::Get().Post(script.native.loadLatency, [weak, outcome, n] {
        auto loader = weak.lock();
        // The result is dropped if nobody holds the loader any more.
        if (!loader) return;
        if (outcome != AdmobLoad::Ad) {
            Journal::Record("admob", "AdLoader.OnAdFailedToLoad");
            loader->OnAdFailedToLoad.Raise(AdError{3, "No fill."});
            return;
        }
        const AdmobNativeScript& content = Scenario::Current().admob.nativeAd;
        auto ad = std::make_shared<NativeAd>();
        // Each ad its own colours, so a refresh shows on screen.
        static const engine::Color kColours[] = {
            {0.95f, 0.55f, 0.15f, 1}, {0.2f, 0.6f, 0.95f, 1}, {0.35f, 0.8f, 0.35f, 1}};
        // Loads 1, 2 and 3 take colours 1, 2 and 0, so two loads in a row differ.
        const engine::Color main = kColours[n % 3];
        ad->icon_ = engine::Texture::Solid(main, "NativeIcon");
        ad->adChoices_ = engine::Texture::Solid({0.2f, 0.75f, 0.95f, 1}, "AdChoices");
        for (int i = 0; i < content.images; ++i)
            ad->images_.push_back(engine::Texture::Solid(main, "NativeImage"));
        ad->headline_ = content.headline;
        ad->callToAction_ = content.callToAction;
        ad->advertiser_ = content.advertiser;
        // The ad may live on after its loader; a strong pointer here would keep the loader alive
        // as long as the ad.
        std::weak_ptr<AdLoader> w = loader;
        // Connected before the ad is handed over, so that parts registered inside the
        // OnNativeAdLoaded handler already count.
        ad->impression.Add([w] {
            Journal::Record("admob", "AdLoader.OnNativeAdImpression");
            if (auto l = w.lock()) l->OnNativeAdImpression.Raise();
        });
        Journal::Record("admob", "AdLoader.OnNativeAdLoaded", {{"images", content.images}});
        loader->OnNativeAdLoaded.Raise(ad);
    });
}

// --- ad inspector ---

void AdmobSdk::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
    // The script decides now whether the inspector opens. The callback comes 0.2 seconds later,
    // with an empty optional for success and an error otherwise.
    Journal::Record("admob", "OpenAdInspector");
    const bool opens = Scenario::Current().admob.inspectorOpens;
    Dispatcher::Get().Post(0.2, [opens, onClosed = std::move(onClosed)] {
        Journal::Record("admob", "OnAdInspectorClosed", {{"error", !opens}});
        if (onClosed)
            onClosed(opens ? std::nullopt
                           : std::optional<AdError>(AdError{0, "Ad inspector failed to open."}));
    });
}

}  // namespace platform::admob
