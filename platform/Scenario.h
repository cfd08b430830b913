#pragma once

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
    double revenue = 0.01;
    std::string network = "AppLovin";
};

struct MaxScript {
    double initLatency = 0.3;
    float density = 2;
    bool pauseApp = true;
    PauseOrder pauseOrder = PauseOrder::PauseThenDisplayed;
    ResumeOrder resumeOrder = ResumeOrder::HiddenThenResume;
    MaxFormatScript interstitial;
    MaxFormatScript rewarded;
    MaxFormatScript banner;
    MaxFormatScript mrec;
};

struct DeviceScript {
    bool networkReachable = true;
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

    // The running engine's scenario.
    static Scenario& Current();

    // Reads a scenario file over the current values. Unknown or ill-typed entries are logged and
    // skipped; false (logged) when the file cannot be read or is not a JSON object.
    bool LoadFile(const std::filesystem::path& file);
    // The same for a parsed document.
    void Apply(const nlohmann::json& root);
};

}  // namespace platform
