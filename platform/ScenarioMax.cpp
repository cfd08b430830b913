/*
 * Reads the MAX section of a scenario file, including the scripted shows of each ad format. A show
 * passes from ReadShow, which parses one entry, to ReadShows, which collects a list, to
 * ReadFormat, which binds the lists for the format and for its placements. ReadShow and its helper
 * do not log: they return false with a reason, which ReadShows puts into a single warning about
 * the list. Timing members missing from a show stay unset, which means that the format's own value
 * applies.
 */
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/ScenarioReaders.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// The one table of outcome names, used for the format's "show" entry and for the entries of its
// show lists. It is built on first use and lives on, so returning a reference is fine.
const std::vector<std::pair<const char*, ShowOutcome>>& OutcomeNames() {
    static const std::vector<std::pair<const char*, ShowOutcome>> names = {
        {"complete", ShowOutcome::Complete},
        {"display_failed", ShowOutcome::DisplayFailed},
        {"closed_early", ShowOutcome::ClosedEarly},
    };
    return names;
}

// Reward times are relative to the close, so they may be negative; nothing sensible lies a day away.
constexpr double kMaxOffset = 86400;

// A missing member succeeds and leaves the optional untouched, so the caller can tell "not given"
// from a given 0. A null counts as given and fails, since it is not a number. Both limits are
// inclusive.
bool OptionalSeconds(const Json& v, const char* key, std::optional<double>& out, double min,
                     std::string& why) {
    if (!v.contains(key)) return true;
    const Json& n = v[key];
    if (!n.is_number() || n.get<double>() < min || n.get<double>() > kMaxOffset) {
        why = std::string("\"") + key + "\" should be a number from " + engine::Log::Concat(min);
        return false;
    }
    out = n.get<double>();
    return true;
}

// A show is an outcome's name, or an object with "outcome" and any of the format's timing members.
bool ReadShow(const Json& v, ShowScript& out, std::string& why) {
    auto outcomeOf = [&why](const Json& name, ShowOutcome& o) {
        for (const auto& [text, value] : OutcomeNames())
            if (name.is_string() && name.get<std::string>() == text) {
                o = value;
                return true;
            }
        why = "an outcome should be complete, display_failed or closed_early";
        return false;
    };
    // The short form sets the outcome alone, so the caller should pass a fresh show:
    // "closed_early" then leaves the timings to the format.
    if (v.is_string()) return outcomeOf(v, out.outcome);
    if (!v.is_object()) {
        why = "a show should be an outcome's name or an object";
        return false;
    }
    // Filled aside and copied out at the end, so a failure partway leaves the caller's show
    // unchanged. For example, {"outcome": "closed_early", "close_after": 1.5} sets those two
    // members and leaves the other four unset.
    ShowScript show;
    for (const auto& [key, value] : v.items()) {
        static const char* const known[] = {"outcome",     "display_delay", "ad_seconds",
                                            "close_after", "reward_at",     "reward_when_closed_early"};
        // An unknown member fails the whole show, where an unknown entry of a section is just
        // logged and skipped. A new timing member must be added to this list as well as read
        // below.
        if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            why = "unknown member \"" + key + "\"";
            return false;
        }
    }
    if (v.contains("outcome") && !outcomeOf(v["outcome"], show.outcome)) return false;
    if (!OptionalSeconds(v, "display_delay", show.displayDelay, 0, why) ||
        !OptionalSeconds(v, "ad_seconds", show.adSeconds, 0, why) ||
        !OptionalSeconds(v, "close_after", show.closeAfter, 0, why) ||
        !OptionalSeconds(v, "reward_at", show.rewardAt, -kMaxOffset, why))
        return false;
    // Unset and false differ here: false overrides a format that pays ads closed early, unset
    // follows it.
    if (v.contains("reward_when_closed_early")) {
        if (!v["reward_when_closed_early"].is_boolean()) {
            why = "\"reward_when_closed_early\" should be true or false";
            return false;
        }
        show.rewardWhenClosedEarly = v["reward_when_closed_early"].get<bool>();
    }
    out = show;
    return true;
}

bool ReadShows(ScenarioSection& s, const char* key, const Json& v, std::vector<ShowScript>& out) {
    if (!v.is_array()) return s.Bad(key, "a list of shows", v);
    std::vector<ShowScript> list;
    for (const auto& e : v) {
        ShowScript show;
        std::string why;
        // One wrong show refuses the whole list. Shows are matched to entries by position, so
        // dropping a single entry would shift those after it.
        if (!ReadShow(e, show, why)) return s.Bad(key, "a list of shows (" + why + ")", v);
        list.push_back(show);
    }
    s.Trim(key, list);
    out = std::move(list);
    return true;
}

void ReadFormat(ScenarioSection& s, MaxFormatScript& f) {
    s.Bool("fill", f.fill);
    s.BoolList("fills", f.fills);
    s.Number("load_latency", f.loadLatency);
    s.Enum("show", f.show, OutcomeNames());
    s.Custom("shows", [&s, &f](const Json& v) { return ReadShows(s, "shows", v, f.shows); });
    s.Custom("placements", [&s, &f](const Json& v) {
        if (!v.is_object()) return s.Bad("placements", "an object from placement to a list of shows", v);
        std::map<std::string, std::vector<ShowScript>, std::less<>> byPlacement;
        for (const auto& [placement, list] : v.items()) {
            const std::string key = "placements." + placement;
            // Indexing creates the placement's entry before its list is read, so a refused list
            // must be erased again or it would remain as an empty one. The other placements are
            // still read.
            if (!ReadShows(s, key.c_str(), list, byPlacement[placement])) byPlacement.erase(placement);
        }
        // The new map replaces the old one whole; placements the file does not name lose their
        // earlier shows.
        f.placementShows = std::move(byPlacement);
        return true;
    });
    s.Number("display_delay", f.displayDelay);
    s.Number("ad_seconds", f.adSeconds);
    s.Number("close_after", f.closeAfter);
    // The one number of the format that may be negative: -2 pays the reward two seconds before the
    // close.
    s.Number("reward_at", f.rewardAt, -kMaxOffset);
    s.Bool("reward_when_closed_early", f.rewardWhenClosedEarly);
    s.Enum("reward_order", f.rewardOrder,
           {{"reward_then_hidden", RewardOrder::RewardThenHidden},
            {"hidden_then_reward", RewardOrder::HiddenThenReward}});
    s.Int("reward_callbacks", f.rewardCallbacks);
    s.Int("hidden_callbacks", f.hiddenCallbacks);
    s.Number("revenue", f.revenue);
    s.String("network", f.network);
}

}  // namespace

void ReadScenario(ScenarioSection& s, MaxScript& max) {
    s.Number("init_latency", max.initLatency);
    // The minimum is above 0, so the file cannot ask for the screen's own density by writing 0;
    // leaving the entry out keeps the current value.
    s.Float("density", max.density, 0.1f);
    s.Bool("pause_app", max.pauseApp);
    s.Enum("pause_order", max.pauseOrder,
           {{"pause_then_displayed", PauseOrder::PauseThenDisplayed},
            {"displayed_then_pause", PauseOrder::DisplayedThenPause}});
    s.Enum("resume_order", max.resumeOrder,
           {{"hidden_then_resume", ResumeOrder::HiddenThenResume},
            {"resume_then_hidden", ResumeOrder::ResumeThenHidden}});
    s.Object("interstitial", [&max](ScenarioSection& f) { ReadFormat(f, max.interstitial); });
    s.Object("rewarded", [&max](ScenarioSection& f) { ReadFormat(f, max.rewarded); });
    s.Object("banner", [&max](ScenarioSection& f) { ReadFormat(f, max.banner); });
    s.Object("mrec", [&max](ScenarioSection& f) { ReadFormat(f, max.mrec); });
}

}  // namespace platform
