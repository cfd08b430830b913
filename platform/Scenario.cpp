#include "platform/Scenario.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/ScenarioReaders.h"

namespace platform {

// The names on the left are the spelling expected in the document; a new DependencyStatus needs a
// row here before a scenario can name it.
void ReadScenario(ScenarioSection& s, FirebaseScript& firebase) {
    s.Enum("status", firebase.status,
           {{"Available", DependencyStatus::Available},
            {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
            {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
            {"UnavailableMissing", DependencyStatus::UnavailableMissing},
            {"UnavailablePermission", DependencyStatus::UnavailablePermission},
            {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
            {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
            {"UnavailableOther", DependencyStatus::UnavailableOther}});
    s.Number("latency", firebase.latency);
}

void ReadScenario(ScenarioSection& s, RemoteConfigScript& remoteConfig) {
    s.Enum("fetch", remoteConfig.fetch,
           {{"success", FetchOutcome::Success},
            {"pending", FetchOutcome::Pending},
            {"throttled", FetchOutcome::Throttled},
            {"failure", FetchOutcome::Failure},
            {"cancelled", FetchOutcome::Cancelled}});
    s.Number("fetch_latency", remoteConfig.fetchLatency);
    s.Number("activate_latency", remoteConfig.activateLatency);
    s.Number("throttle_seconds", remoteConfig.throttleSeconds);
}

void ReadScenario(ScenarioSection& s, AnalyticsScript& analytics) {
    s.StringList("failing_events", analytics.failingEvents);
    s.Bool("fail_user_properties", analytics.failUserProperties);
}

void ReadScenario(ScenarioSection& s, AttributionScript& attribution) {
    s.Enum("outcome", attribution.outcome,
           {{"success", ConversionOutcome::Success},
            {"failure", ConversionOutcome::Failure},
            {"none", ConversionOutcome::None}});
    s.Number("latency", attribution.latency);
    s.OptionalString("media_source", attribution.mediaSource);
    s.Bool("first_launch", attribution.firstLaunch);
    s.Int("callbacks", attribution.callbacks);
    s.OptionalString("conversion_data", attribution.rawConversionData);
    s.String("failure_message", attribution.failureMessage);
    s.String("attribution_id", attribution.attributionId);
}

void ReadScenario(ScenarioSection& s, AppEventsScript& appEvents) {
    s.Bool("initialised", appEvents.alreadyInitialised);
    s.Custom("init", [&appEvents, &s](const nlohmann::json& v) {
        // Comparing JSON with a string is false for other types, so a value such as true or 1 is
        // reported as bad instead of being converted.
        if (v == "success" || v == "failure") {
            appEvents.initSucceeds = v == "success";
            return true;
        }
        return s.Bad("init", "success or failure", v);
    });
    s.Number("init_latency", appEvents.initLatency);
    s.Custom("covers", [&appEvents, &s](const nlohmann::json& v) {
        // Returning here leaves the covers from before in place, because the list is assigned only
        // at the end.
        if (!v.is_array()) return s.Bad("covers", "a list of {at, seconds}", v);
        std::vector<AppEventsScript::Cover> covers;
        for (const auto& c : v) {
            // The order of the tests matters: value() throws on anything but an object, and it
            // gives null for a missing key, so InRange gets to judge that case too. The reads of
            // c["at"] and c["seconds"] below rely on both keys being present.
            if (!c.is_object() || !ScenarioSection::InRange(c.value("at", nlohmann::json()), 0) ||
                !ScenarioSection::InRange(c.value("seconds", nlohmann::json()), 0)) {
                s.Bad("covers", "{at, seconds} with numbers from 0 to 1e7", c);
                // One bad entry does not cost the rest: from {at 5, seconds 3} and {at -1, seconds
                // 2}, the first is kept and the second is reported and dropped.
                continue;
            }
            covers.push_back({c["at"].get<double>(), c["seconds"].get<double>()});
        }
        s.Trim("covers", covers);
        appEvents.covers = std::move(covers);
        return true;
    });
}

void ReadScenario(ScenarioSection& s, DeviceScript& device) {
    s.Bool("network", device.networkReachable);
    ReadNetworkTimeline(s, device);
}

// The engine holds the scenario as a service. Callers get a reference, so one that needs steady
// values across a delay must copy its script, as RemoteConfig::FetchAsync does.
Scenario& Scenario::Current() { return engine::Engine::Get().Service<Scenario>(); }

// Returns false without changing any script when the file cannot be read or its root is not an
// object; Apply is reached only after both checks.
bool Scenario::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Scenario: cannot read ", file.string(), "; the stand-ins keep their defaults");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::vector<std::string> dropped;
    const auto root = engine::ParseJsonRecord(text.str(), &error, dropped);
    if (!root || !root->is_object()) {
        engine::Log::Error("Scenario: ", file.string(), " is not a JSON object",
                           error.empty() ? std::string() : ": " + error, "; the stand-ins keep their defaults");
        return false;
    }
    // Dropped sections do not fail the load; the remaining ones are still applied and the result
    // is true.
    for (const auto& name : dropped) engine::Log::Warning("Scenario: the section ", name, " is skipped");
    Apply(*root);
    engine::Log::Info("Scenario: read ", file.string());
    return true;
}

void Scenario::Apply(const nlohmann::json& root) {
    if (!root.is_object()) {
        engine::Log::Error("Scenario: the document is not a JSON object; ignored");
        return;
    }
    ScenarioSection top(root, "scenario");
    // The type of the script selects the ReadScenario overload at compile time, so a new section
    // needs a member, an overload and a line below. The inner lambda keeps a reference to the
    // script, which must be a member of the scenario and not a local of this helper, to be valid
    // for as long as top may use it.
    auto section = [&top](const char* name, auto& script) {
        top.Object(name, [&script](ScenarioSection& s) { ReadScenario(s, script); });
    };
    section("firebase", firebase);
    section("remote_config", remoteConfig);
    section("analytics", analytics);
    section("attribution", attribution);
    section("app_events", appEvents);
    section("max", max);
    section("device", device);
    section("admob", admob);
    section("ump", ump);
    section("android", android);
    section("lifecycle", lifecycle);
    section("app", app);
    section("intents", intents);
    section("notifications", notifications);
    section("review", review);
    section("clock", clock);
    top.Run();
    // Must follow Run(), so that the clock script handed on is the one this document has filled
    // in.
    ApplyClock(clock);
}

}  // namespace platform
