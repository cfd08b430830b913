#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Outcomes, latencies (device seconds) and callback orders of every stand-in. Tests set the fields in
// code; the app reads a JSON file with the same shape (see LoadFile). Each stand-in's part is a struct
// here, a member of Scenario, and a reader (ScenarioReaders.h) that Scenario::Apply calls for its
// section; config/scenario-example.json shows every entry.

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

struct FirebaseScript {
    DependencyStatus status = DependencyStatus::Available;
    double latency = 0.2;
};

enum class FetchOutcome { Success, Pending, Throttled, Failure, Cancelled };

struct RemoteConfigScript {
    FetchOutcome fetch = FetchOutcome::Success;
    double fetchLatency = 0.5;
    double activateLatency = 0.1;
    double throttleSeconds = 3600;
};

struct AnalyticsScript {
    // Events whose SDK call throws, to exercise the callers' guards.
    std::vector<std::string> failingEvents;
    bool failUserProperties = false;
};

enum class ConversionOutcome { Success, Failure, None };

struct AttributionScript {
    ConversionOutcome outcome = ConversionOutcome::Success;
    double latency = 1.0;
    // The install's media source; none for an organic install.
    std::optional<std::string> mediaSource;
    bool firstLaunch = true;
    // How many conversion callbacks the SDK sends in the run.
    int callbacks = 1;
    // Sent verbatim in place of the data built from the fields above, when set.
    std::optional<std::string> rawConversionData;
    std::string failureMessage = "Network error";
    std::string attributionId = "1700000000000-1234567890123456789";
};

struct AppEventsScript {
    bool alreadyInitialised = false;
    bool initSucceeds = true;
    double initLatency = 0.1;
    struct Cover {
        double at = 0;  // after the SDK starts
        double seconds = 1;
    };
    std::vector<Cover> covers;
};

enum class ShowOutcome { Complete, DisplayFailed, ClosedEarly };
enum class RewardOrder { RewardThenHidden, HiddenThenReward };
enum class PauseOrder { PauseThenDisplayed, DisplayedThenPause };
enum class ResumeOrder { HiddenThenResume, ResumeThenHidden };

// One show of a full-screen ad. Unset members take the format's value.
struct ShowScript {
    ShowOutcome outcome = ShowOutcome::Complete;
    std::optional<double> displayDelay;
    std::optional<double> adSeconds;
    std::optional<double> closeAfter;
    std::optional<double> rewardAt;
    std::optional<bool> rewardWhenClosedEarly;

    ShowScript() = default;
    ShowScript(ShowOutcome o) : outcome(o) {}  // NOLINT: a bare outcome is a show with the format's values
    bool operator==(const ShowScript&) const = default;
};

struct MaxFormatScript {
    // One entry per load, in order; when they run out, `fill` decides.
    std::vector<bool> fills;
    bool fill = true;
    double loadLatency = 0.5;
    // Shows of one placement, in order: the nth show for that placement takes its nth entry. Shows with no
    // entry left take the next entry of `shows`; when those run out, `show` decides.
    std::map<std::string, std::vector<ShowScript>, std::less<>> placementShows;
    std::vector<ShowScript> shows;
    ShowOutcome show = ShowOutcome::Complete;
    double displayDelay = 0;  // from the show call to the ad on screen
    double adSeconds = 5;     // how long the placeholder runs to its end
    double closeAfter = 2;    // when the player closes it early
    // When the reward arrives, in seconds from the close: negative before it, positive after it; at 0 it
    // comes with the close, in `rewardOrder`.
    double rewardAt = 0;
    // A faulty SDK that pays an ad the player closed early.
    bool rewardWhenClosedEarly = false;
    RewardOrder rewardOrder = RewardOrder::RewardThenHidden;
    int rewardCallbacks = 1;  // a faulty SDK may pay twice
    int hiddenCallbacks = 1;  // or report the close twice
    double revenue = 0.01;
    std::string network = "AppLovin";
};

struct MaxScript {
    double initLatency = 0.3;
    // Pixels per density-independent unit; 0: the screen's own, as a phone 360 units wide (or a tablet 600
    // wide, at 3:4 and squatter) has it.
    float density = 0;
    bool pauseApp = true;
    PauseOrder pauseOrder = PauseOrder::PauseThenDisplayed;
    ResumeOrder resumeOrder = ResumeOrder::HiddenThenResume;
    MaxFormatScript interstitial;
    MaxFormatScript rewarded;
    MaxFormatScript banner;
    MaxFormatScript mrec;
};

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

struct DeviceScript {
    bool networkReachable = true;
    // From `at` device seconds on, the network is reached this way (entries in any order).
    struct NetworkChange {
        double at = 0;
        NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    };
    std::vector<NetworkChange> networkTimeline;
};

struct AppScript {
    // Overrides the app's version from the settings.
    std::optional<std::string> version;
};

struct IntentsScript {
    // Android intent actions whose start fails.
    std::vector<std::string> failingActions;
    bool failUrls = false;
};

enum class PermissionAnswer { Allowed, Denied, DeniedForGood };

struct NotificationsScript {
    PermissionAnswer permission = PermissionAnswer::Allowed;
    int pendingFrames = 3;  // the permission request stays pending this many frames
    // Scheduling calls that fail, counted from 1 in the run.
    std::vector<int> failingSends;
    // The intent data of the notification that opened the app, if one did.
    std::optional<std::string> openedWith;
};

enum class ReviewOutcome { Success, Failure };

struct ReviewScript {
    ReviewOutcome request = ReviewOutcome::Success;
    double requestLatency = 0.3;
    ReviewOutcome launch = ReviewOutcome::Success;
    double launchLatency = 1.0;
};

struct ClockScript {
    // The device's local date and time at start ("2026-01-31T23:10:00"), and its zone offset.
    std::optional<std::string> local;
    std::optional<int> zoneOffsetMinutes;
    bool unapplied = false;  // read but not yet set on the clock
};

// --- AdMob, UMP, the Android bridge and the app's lifecycle (readers in ScenarioAds.cpp) ---

enum class AdmobLoad { Ad, Error, Neither };
enum class AdmobShow { Complete, ClosedEarly, FailedToOpen };

struct AdmobFormatScript {
    // One entry per load, in order; when they run out, `load` decides.
    std::vector<AdmobLoad> loads;
    AdmobLoad load = AdmobLoad::Ad;
    double loadLatency = 0.5;
    std::vector<AdmobShow> shows;
    AdmobShow show = AdmobShow::Complete;
    double adSeconds = 5;
    double closeAfter = 2;
    int rewards = 1;  // reward callbacks of a rewarded ad that runs to its end: 0, 1 or (faulty) 2
    std::int64_t valueMicros = 10000;
    std::string currency = "USD";
    int precision = 3;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    bool responseInfo = true;
    double staleSeconds = 3600;  // can-show turns false this long after the load (wall clock)
    bool collapsible = true;     // banner views: the loaded ad reports itself collapsible
};

struct AdmobNativeScript {
    std::string headline = "Fresh Fruit Stand";
    std::string callToAction = "INSTALL";
    std::string advertiser = "Orchard Games";
    int images = 1;  // main images of the ad; 0 for none
};

struct AdmobScript {
    bool initStatus = true;  // false: initialisation completes with no status
    double initLatency = 0.3;
    std::vector<std::string> adapters = {"GADMobileAds", "GADMediationAdapterAppLovin"};
    bool pauseApp = true;
    ResumeOrder resumeOrder = ResumeOrder::HiddenThenResume;
    AdmobFormatScript interstitial;
    AdmobFormatScript rewarded;
    AdmobFormatScript appOpen;
    AdmobFormatScript banner;
    AdmobFormatScript native;
    AdmobNativeScript nativeAd;
    bool inspectorOpens = true;
};

enum class UmpUpdate { Success, Error };

struct UmpScript {
    UmpUpdate update = UmpUpdate::Success;
    double updateLatency = 0.3;
    // Whether the user's region needs a consent form and a privacy-options entry.
    bool formRequired = false;
    bool privacyRequired = false;
    // The form's end: answered (ads allowed or not) or an error, after this many real seconds.
    bool formError = false;
    bool answerAllowsAds = true;
    double formSeconds = 2;
};

enum class PluginInstance { Fake, Null, Throw };

struct AndroidScript {
    bool android = false;  // desktop unless set
    PluginInstance bannerPlugin = PluginInstance::Fake;
    PluginInstance fullscreenPlugin = PluginInstance::Fake;
    // Each loadNativeAd answers with the next list of JSON messages; when they run out, `bannerEvents`.
    std::vector<std::vector<std::string>> bannerLoads;
    std::vector<std::string> bannerEvents = {R"({"eventName":"AdLoaded"})", R"({"eventName":"AdImpression"})"};
    double bannerLatency = 0.5;
    bool fullscreenReady = true;  // whether a preload brings an ad
    double fullscreenLatency = 0.5;
    double fullscreenSeconds = 5;  // "showAd", then the screen is covered this long, then "hideAd"
};

struct LifecycleScript {
    struct Trip {
        double at = 0;  // device seconds from start
        double seconds = 10;
    };
    std::vector<Trip> background;
};

class Scenario {
public:
    FirebaseScript firebase;
    RemoteConfigScript remoteConfig;
    AnalyticsScript analytics;
    AttributionScript attribution;
    AppEventsScript appEvents;
    MaxScript max;
    DeviceScript device;
    AdmobScript admob;
    UmpScript ump;
    AndroidScript android;
    LifecycleScript lifecycle;
    AppScript app;
    IntentsScript intents;
    NotificationsScript notifications;
    ReviewScript review;
    ClockScript clock;

    // The running engine's scenario.
    static Scenario& Current();

    // Reads a scenario file over the current values. Unknown or ill-typed entries are logged and
    // skipped; false (logged) when the file cannot be read or is not a JSON object.
    bool LoadFile(const std::filesystem::path& file);
    // The same for a parsed document.
    void Apply(const nlohmann::json& root);
};

}  // namespace platform
