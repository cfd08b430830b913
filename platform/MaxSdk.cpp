/*
 * Plays an ad SDK from the scenario: loads, shows and views are answered by callbacks posted to
 * the dispatcher, and calls and callbacks are journaled. The SDK must be initialised before a load
 * or a view is accepted. Interstitials and rewarded ads go from Load to ready to Show, which
 * spends the ad and lays out its whole run as timed steps; banners and MRecs stay loaded and are
 * shown or hidden. State is kept per unit, while the scripted outcomes are counted per kind, so
 * the order of calls decides which outcome a call gets.
 */
#include "platform/MaxSdk.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/FullscreenAdOverlay.h"
#include "platform/AdViewsOverlay.h"
#include "platform/Journal.h"
#include "platform/Lifecycle.h"

namespace platform {
namespace {

nlohmann::ordered_json UnitDetail(const std::string& unit, const char* format) {
    return {{"unit", unit}, {"format", format}};
}

}  // namespace

MaxSdk& MaxSdk::Get() { return engine::Engine::Get().Service<MaxSdk>(); }

const char* MaxSdk::FormatName(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return "INTER";
        case Kind::Rewarded: return "REWARDED";
        case Kind::Banner: return "BANNER";
        case Kind::MRec: return "MREC";
    }
    return "INTER";
}

// Completes journaled call names, as in LoadRewardedAd, while FormatName gives the format put in
// details, ad infos and the placeholder.
const char* MaxSdk::KindName(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return "Interstitial";
        case Kind::Rewarded: return "RewardedAd";
        case Kind::Banner: return "Banner";
        case Kind::MRec: return "MRec";
    }
    return "Interstitial";
}

MaxFormatScript& MaxSdk::ScriptOf(Kind kind) const {
    auto& max = Scenario::Current().max;
    switch (kind) {
        case Kind::Interstitial: return max.interstitial;
        case Kind::Rewarded: return max.rewarded;
        case Kind::Banner: return max.banner;
        case Kind::MRec: return max.mrec;
    }
    return max.interstitial;
}

AdInfo MaxSdk::InfoOf(const std::string& unit, Kind kind) const {
    const MaxFormatScript& script = ScriptOf(kind);
    return {unit, FormatName(kind), script.network, "", script.revenue};
}

void MaxSdk::SetUserId(std::string_view id) { Journal::Record("max", "SetUserId", {{"id", id}}); }

void MaxSdk::InitializeSdk() {
    Journal::Record("max", "InitializeSdk");
    // A repeated call is journaled but starts nothing, so sdkInitialized is raised once.
    if (initialised_ || initialising_) return;
    if (!Device::IsNetworkReachable()) {
        Journal::Record("max", "InitializeSdkStalled", {{"reason", "no network"}});
        // Neither flag is set here, so a later call with the network back can still initialise.
        return;
    }
    initialising_ = true;
    Dispatcher::Get().Post(Scenario::Current().max.initLatency, [this] {
        initialising_ = false;
        // Set before the event is raised, so a handler can load ads straight away.
        initialised_ = true;
        Journal::Record("max", "OnSdkInitialized");
        sdkInitialized.Raise();
    });
}

float MaxSdk::GetScreenDensity() const {
    if (const float set = Scenario::Current().max.density; set > 0) return set;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return 2;
    return std::max(0.1f, w / (w / h >= 0.7f ? 600.f : 360.f));
}

void MaxSdk::Load(Kind kind, const std::string& unit) {
    Journal::Record("max", std::string("Load") + KindName(kind), UnitDetail(unit, FormatName(kind)));
    if (!initialised_) {
        engine::Log::Warning("MAX: load asked before the SDK is initialised; ignored");
        return;
    }
    Unit& u = units_[unit];
    u.kind = kind;
    // One load per unit at a time; a second request is dropped before it can use up a scripted
    // fill.
    if (u.loading) return;
    u.loading = true;
    const MaxFormatScript& script = ScriptOf(kind);
    const std::size_t n = loads_[kind]++;
    // The count is shared by all units of the kind. With fills {false, true} the first load fails,
    // the second fills, and from the third on the general fill setting decides.
    const bool fill = n < script.fills.size() ? script.fills[n] : script.fill;
    Dispatcher::Get().Post(script.loadLatency, [this, kind, unit, fill] {
        Unit& v = units_[unit];
        v.loading = false;
        // Both flags are settled before the events, so a handler may show the ad or load again at
        // once. A failed load also clears an ad that was ready before it.
        v.ready = fill;
        const bool fullscreen = kind == Kind::Interstitial || kind == Kind::Rewarded;
        if (fill) {
            Journal::Record("max", "OnAdLoaded", UnitDetail(unit, FormatName(kind)));
            (fullscreen ? Fullscreen(kind).loaded : View(kind).loaded).Raise(unit, InfoOf(unit, kind));
        } else {
            Journal::Record("max", "OnAdLoadFailed", UnitDetail(unit, FormatName(kind)));
            const ErrorInfo error{204, "No Fill"};
            (fullscreen ? Fullscreen(kind).loadFailed : View(kind).loadFailed).Raise(unit, error);
        }
        // A view that was asked to show before its ad came pays on arrival.
        if (fill && !fullscreen && v.visible) {
            Journal::Record("max", "OnAdRevenuePaid", UnitDetail(unit, FormatName(kind)));
            View(kind).revenuePaid.Raise(unit, InfoOf(unit, kind));
        }
    });
}

void MaxSdk::LoadInterstitial(const std::string& unit) { Load(Kind::Interstitial, unit); }
void MaxSdk::LoadRewardedAd(const std::string& unit) { Load(Kind::Rewarded, unit); }

bool MaxSdk::IsInterstitialReady(const std::string& unit) const {
    const auto it = units_.find(unit);
    // The kind must match as well, so a unit loaded as a rewarded ad does not count as a ready
    // interstitial.
    return initialised_ && it != units_.end() && it->second.kind == Kind::Interstitial && it->second.ready;
}

bool MaxSdk::IsRewardedAdReady(const std::string& unit) const {
    const auto it = units_.find(unit);
    return initialised_ && it != units_.end() && it->second.kind == Kind::Rewarded && it->second.ready;
}

void MaxSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Show(Kind::Interstitial, unit, placement);
}
void MaxSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    Show(Kind::Rewarded, unit, placement);
}

// Picks the script of the next show: the placement's own list first, then the kind's list, then
// the kind's default. With two entries for a placement, its third show takes the next unused entry
// of the kind's list. That list's count moves only when the placement had nothing to give, so
// placement shows do not use it up.
ShowScript MaxSdk::NextShow(Kind kind, const std::string& placement) {
    MaxFormatScript& script = ScriptOf(kind);
    ShowScript show{script.show};
    bool found = false;
    if (const auto it = script.placementShows.find(placement); !placement.empty() && it != script.placementShows.end()) {
        const std::size_t n = placementShows_[{kind, placement}]++;
        if (n < it->second.size()) {
            show = it->second[n];
            found = true;
        }
    }
    if (!found) {
        const std::size_t n = shows_[kind]++;
        if (n < script.shows.size()) show = script.shows[n];
    }
    // Every optional gets a value here, which is why Show can read them without checking.
    show.displayDelay = show.displayDelay.value_or(script.displayDelay);
    show.adSeconds = show.adSeconds.value_or(script.adSeconds);
    show.closeAfter = show.closeAfter.value_or(script.closeAfter);
    show.rewardAt = show.rewardAt.value_or(script.rewardAt);
    show.rewardWhenClosedEarly = show.rewardWhenClosedEarly.value_or(script.rewardWhenClosedEarly);
    return show;
}

void MaxSdk::Show(Kind kind, const std::string& unit, const std::string& placement) {
    auto detail = UnitDetail(unit, FormatName(kind));
    if (!placement.empty()) detail["placement"] = placement;
    Journal::Record("max", std::string("Show") + KindName(kind), detail);
    auto& callbacks = Fullscreen(kind);
    AdInfo info = InfoOf(unit, kind);
    info.placement = placement;
    // Failures go through the dispatcher like the other callbacks instead of being raised inside
    // Show. The callbacks are held by reference, so this object must outlive whatever is queued.
    auto fail = [this, &callbacks, unit, info, kind](int code, const char* message) {
        Dispatcher::Get().Post(0, [&callbacks, unit, info, kind, code, message] {
            Journal::Record("max", "OnAdDisplayFailed",
                            {{"unit", unit}, {"format", FormatName(kind)}, {"code", code}, {"message", message}});
            callbacks.displayFailed.Raise(unit, ErrorInfo{code, message}, info);
        });
    };
    auto it = units_.find(unit);
    if (it == units_.end() || !it->second.ready || it->second.kind != kind) return fail(-24, "Ad not ready");
    // A show refused here or above keeps the ad ready and uses up no scripted outcome.
    if (placeholder_ || displayPending_) return fail(-23, "Another full-screen ad is showing");
    // From here on the ad is spent, even if the script then makes the display fail; another show
    // needs another load.
    it->second.ready = false;

    MaxFormatScript& script = ScriptOf(kind);
    const ShowScript plan = NextShow(kind, placement);
    if (plan.outcome == ShowOutcome::DisplayFailed) return fail(-5001, "Failed to display the ad");

    const MaxScript& max = Scenario::Current().max;
    const bool toEnd = plan.outcome == ShowOutcome::Complete;
    // An ad closed early cannot outlast its length: with 30 ad seconds, closing after 5 gives 5
    // and closing after 40 gives 30.
    const double seconds = toEnd ? *plan.adSeconds : std::min(*plan.closeAfter, *plan.adSeconds);
    const double delay = *plan.displayDelay;
    auto putOnScreen = [this, kind, seconds] {
        displayPending_ = false;
        placeholder_ = FullscreenPlaceholder{FormatName(kind), engine::Time::realtimeSinceStartup(), seconds};
        Journal::Record("max", "PlaceholderShown", {{"format", FormatName(kind)}, {"seconds", seconds}});
        FullscreenAdOverlay::Ensure().Refresh();
    };
    // Must come before the call below, which clears the flag. Set afterwards, it would stay on for
    // an ad without delay and block every later show.
    displayPending_ = true;
    if (delay <= 0) putOnScreen();

    // A paused app runs no frames, so something outside must drive the dispatcher or the posted
    // Resume would not come.
    bool pause = max.pauseApp && Dispatcher::Get().externalPump();
    if (max.pauseApp && !pause && !warnedNoPump_) {
        warnedNoPump_ = true;
        engine::Log::Warning("MAX: nothing pumps the device while the app is paused; full-screen ads run without pausing it");
    }

    std::function<void()> pauseApp = [] {
        Lifecycle::Pause("max");
    };
    std::function<void()> resumeApp = [] {
        Lifecycle::Resume("max");
    };
    std::function<void()> displayed = [&callbacks, unit, info, kind] {
        Journal::Record("max", "OnAdDisplayed", UnitDetail(unit, FormatName(kind)));
        callbacks.displayed.Raise(unit, info);
        Journal::Record("max", "OnAdRevenuePaid", UnitDetail(unit, FormatName(kind)));
        callbacks.revenuePaid.Raise(unit, info);
    };
    std::function<void()> hidden = [this, &callbacks, unit, info, kind, times = script.hiddenCallbacks] {
        // Taken down before the callbacks, so a handler of hidden can show the next ad without
        // being told that one is still up.
        placeholder_.reset();
        FullscreenAdOverlay::Ensure().Refresh();
        // The script may ask for no callback or for several, to play an SDK that loses or repeats
        // it. The count was copied when the show began.
        for (int i = 0; i < times; ++i) {
            Journal::Record("max", "OnAdHidden", UnitDetail(unit, FormatName(kind)));
            callbacks.hidden.Raise(unit, info);
        }
    };
    std::function<void()> reward = [&callbacks, unit, info, kind, times = script.rewardCallbacks] {
        for (int i = 0; i < times; ++i) {
            Journal::Record("max", "OnAdReceivedReward", UnitDetail(unit, FormatName(kind)));
            callbacks.receivedReward.Raise(unit, Reward{"reward", 1}, info);
        }
    };

    // Steps of the opening share one time, as do those of the closing, so their order rests on the
    // dispatcher running equal times in the order posted.
    std::vector<std::function<void()>> opening;
    // Goes first, so the placeholder is up before the app pauses or hears of the display. Without
    // a delay it is up already.
    if (delay > 0) opening.push_back(putOnScreen);
    if (pause && max.pauseOrder == PauseOrder::PauseThenDisplayed) opening.push_back(pauseApp);
    opening.push_back(displayed);
    if (pause && max.pauseOrder == PauseOrder::DisplayedThenPause) opening.push_back(pauseApp);

    // A rewarded ad pays only when it ran to its end, unless the scenario plays a faulty SDK.
    const bool pays = kind == Kind::Rewarded && (toEnd || *plan.rewardWhenClosedEarly);
    // Counted from the close. For a 30 second ad, -5 pays 25 seconds after display and 2 pays 2
    // seconds after the close; -40 would fall before the display and is raised to the display
    // itself. Zero means at the close, where rewardOrder places it.
    const double rewardAt = *plan.rewardAt;
    std::vector<std::function<void()>> closing;
    auto addHidden = [&] {
        if (pause && max.resumeOrder == ResumeOrder::ResumeThenHidden) closing.push_back(resumeApp);
        closing.push_back(hidden);
        if (pause && max.resumeOrder == ResumeOrder::HiddenThenResume) closing.push_back(resumeApp);
    };
    const bool rewardAtClose = pays && rewardAt == 0;
    // The reward stands outside the pair of hidden and resume, so it comes before both or after
    // both.
    if (rewardAtClose && script.rewardOrder == RewardOrder::RewardThenHidden) closing.push_back(reward);
    addHidden();
    if (rewardAtClose && script.rewardOrder == RewardOrder::HiddenThenReward) closing.push_back(reward);

    for (auto& fn : opening) Dispatcher::Get().Post(delay, std::move(fn));
    for (auto& fn : closing) Dispatcher::Get().Post(delay + seconds, std::move(fn));
    // A reward before the close still comes after the ad is on screen.
    if (pays && rewardAt != 0) Dispatcher::Get().Post(delay + std::max(0.0, seconds + rewardAt), std::move(reward));
}

void MaxSdk::CreateView(Kind kind, const std::string& unit, AdPosition position) {
    Journal::Record("max", std::string("Create") + KindName(kind),
                    {{"unit", unit}, {"format", FormatName(kind)}, {"position", static_cast<int>(position)}});
    if (!initialised_) {
        engine::Log::Warning("MAX: ad view created before the SDK is initialised; ignored");
        return;
    }
    Unit& u = units_[unit];
    u.kind = kind;
    // A view created again waits for its new ad. Visibility is left as it was, so one already
    // asked to show pays when the ad arrives.
    u.ready = false;
    u.position = position;
    // Drops an exact point set earlier, leaving the named position as the one in force.
    u.dp.reset();
    AdViewsOverlay::Ensure();
    Load(kind, unit);
}

void MaxSdk::ShowView(Kind kind, const std::string& unit) {
    Journal::Record("max", std::string("Show") + KindName(kind), UnitDetail(unit, FormatName(kind)));
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    // Showing a visible view again pays nothing; hiding it first and then showing it pays again
    // for the same ad.
    if (it->second.visible) return;
    it->second.visible = true;
    // Without an ad there is nothing to pay yet; the load pays on arrival because visible is now
    // set.
    if (!it->second.ready) return;
    Dispatcher::Get().Post(0, [this, kind, unit] {
        Journal::Record("max", "OnAdRevenuePaid", UnitDetail(unit, FormatName(kind)));
        View(kind).revenuePaid.Raise(unit, InfoOf(unit, kind));
    });
}

void MaxSdk::HideView(Kind kind, const std::string& unit) {
    Journal::Record("max", std::string("Hide") + KindName(kind), UnitDetail(unit, FormatName(kind)));
    // The ad stays loaded, so the next show needs no new load. An unknown unit is ignored.
    if (auto it = units_.find(unit); it != units_.end()) it->second.visible = false;
}

// Lists banners and MRecs that were asked to show, including those still without an ad; the ready
// flag tells them apart.
std::vector<MaxSdk::ViewState> MaxSdk::VisibleViews() const {
    std::vector<ViewState> out;
    for (const auto& [unit, u] : units_)
        if (u.visible && (u.kind == Kind::Banner || u.kind == Kind::MRec))
            out.push_back({unit, u.kind == Kind::MRec, u.ready, u.position, u.dp});
    return out;
}

bool MaxSdk::IsViewShowing(const std::string& unit) const {
    const auto it = units_.find(unit);
    // Tells whether the view was asked to show, not whether an ad has arrived.
    return it != units_.end() && it->second.visible;
}

void MaxSdk::CreateBanner(const std::string& unit, AdPosition position) { CreateView(Kind::Banner, unit, position); }
void MaxSdk::ShowBanner(const std::string& unit) { ShowView(Kind::Banner, unit); }
void MaxSdk::HideBanner(const std::string& unit) { HideView(Kind::Banner, unit); }
void MaxSdk::CreateMRec(const std::string& unit, AdPosition position) { CreateView(Kind::MRec, unit, position); }
void MaxSdk::ShowMRec(const std::string& unit) { ShowView(Kind::MRec, unit); }
void MaxSdk::HideMRec(const std::string& unit) { HideView(Kind::MRec, unit); }

void MaxSdk::SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value) {
    Journal::Record("max", "SetBannerExtraParameter", {{"unit", unit}, {"key", key}, {"value", value}});
}

void MaxSdk::SetBannerWidth(const std::string& unit, float width) {
    Journal::Record("max", "SetBannerWidth", {{"unit", unit}, {"width", width}});
}

void MaxSdk::UpdateBannerPosition(const std::string& unit, AdPosition position) {
    Journal::Record("max", "UpdateBannerPosition", {{"unit", unit}, {"position", static_cast<int>(position)}});
}

void MaxSdk::UpdateMRecPosition(const std::string& unit, AdPosition position) {
    Journal::Record("max", "UpdateMRecPosition", {{"unit", unit}, {"position", static_cast<int>(position)}});
    if (auto it = units_.find(unit); it != units_.end()) {
        it->second.position = position;
        // The exact point is cleared, or it would remain set beside the new named position.
        it->second.dp.reset();
    }
}

void MaxSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    Journal::Record("max", "UpdateMRecPosition", {{"unit", unit}, {"x", x}, {"y", y}});
    // The point stays until a named position is set or the view is created again. An unknown unit
    // is only journaled.
    if (auto it = units_.find(unit); it != units_.end()) it->second.dp = std::pair{x, y};
}

}  // namespace platform
