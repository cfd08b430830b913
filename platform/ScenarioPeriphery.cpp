/*
 * Reads the smaller sections of a scenario file: network changes, app version, intents,
 * notifications, review and clock. The readers bind entries to script fields, and most lists are
 * checked by hand because their elements have a range or a shape of their own. The clock works in
 * two steps: its reader stores the values and marks them as unapplied, and ApplyClock, called
 * after the section has run, sets them on the device clock.
 */
#include <optional>

#include "platform/Clock.h"
#include "platform/ScenarioReaders.h"

namespace platform {

using Json = nlohmann::json;

// Adds one entry to a section that the caller owns and runs, so it must be called before that run.
void ReadNetworkTimeline(ScenarioSection& s, DeviceScript& device) {
    s.Custom("network_timeline", [&s, &device](const Json& v) {
        const char* expected = "a list of {at, reachability} with at >= 0 and reachability one of NotReachable, "
                               "ViaCarrierData, ViaLocalArea";
        if (!v.is_array()) return s.Bad("network_timeline", expected, v);
        std::vector<DeviceScript::NetworkChange> changes;
        for (const auto& c : v) {
            // A non-object element or a missing member becomes null, which then fails the common
            // test below, so one message covers each way an entry can be wrong.
            const Json at = c.is_object() ? c.value("at", Json()) : Json();
            const Json how = c.is_object() ? c.value("reachability", Json()) : Json();
            std::optional<NetworkReachability> r;
            if (how == "NotReachable") r = NetworkReachability::NotReachable;
            if (how == "ViaCarrierData") r = NetworkReachability::ViaCarrierData;
            if (how == "ViaLocalArea") r = NetworkReachability::ViaLocalArea;
            if (!at.is_number() || at.get<double>() < 0 || !r) return s.Bad("network_timeline", expected, v);
            // Entries keep the order of the file; nothing sorts them by time here.
            changes.push_back({at.get<double>(), *r});
        }
        device.networkTimeline = std::move(changes);
        return true;
    });
}

// Null in the file clears the override; leaving the entry out keeps it.
void ReadScenario(ScenarioSection& s, AppScript& app) { s.OptionalString("version", app.version); }

void ReadScenario(ScenarioSection& s, IntentsScript& intents) {
    s.StringList("failing_actions", intents.failingActions);
    s.Bool("fail_urls", intents.failUrls);
}

void ReadScenario(ScenarioSection& s, NotificationsScript& notifications) {
    s.Enum("permission", notifications.permission,
           {{"allowed", PermissionAnswer::Allowed},
            {"denied", PermissionAnswer::Denied},
            {"denied_for_good", PermissionAnswer::DeniedForGood}});
    s.Int("pending_frames", notifications.pendingFrames);
    s.Custom("failing_sends", [&s, &notifications](const Json& v) {
        const char* expected = "a list of call numbers from 1";
        if (!v.is_array()) return s.Bad("failing_sends", expected, v);
        std::vector<int> calls;
        for (const auto& e : v) {
            // Counting starts at 1, so 0 is refused; [2, 5] makes the second and fifth calls fail.
            // The upper limit is tested on the wide type, before the value is narrowed to int.
            if (!e.is_number_integer() || e.get<long long>() < 1 || e.get<long long>() > 1000000)
                return s.Bad("failing_sends", expected, v);
            calls.push_back(e.get<int>());
        }
        notifications.failingSends = std::move(calls);
        return true;
    });
    s.OptionalString("opened_with", notifications.openedWith);
}

void ReadScenario(ScenarioSection& s, ReviewScript& review) {
    const std::vector<std::pair<const char*, ReviewOutcome>> outcomes = {{"success", ReviewOutcome::Success},
                                                                         {"failure", ReviewOutcome::Failure}};
    s.Enum("request", review.request, outcomes);
    s.Number("request_latency", review.requestLatency);
    s.Enum("launch", review.launch, outcomes);
    s.Number("launch_latency", review.launchLatency);
}

// The handlers run in the key order of the JSON object, where "local" comes before
// "zone_offset_minutes". Setting the clock from here would therefore pin the local time before the
// zone, so both only store their value.
void ReadScenario(ScenarioSection& s, ClockScript& clock) {
    s.Custom("zone_offset_minutes", [&s, &clock](const Json& v) {
        if (!v.is_number_integer() || v.get<long long>() < -14 * 60 || v.get<long long>() > 14 * 60)
            return s.Bad("zone_offset_minutes", "whole minutes from -840 to 840", v);
        clock.zoneOffsetMinutes = v.get<int>();
        clock.unapplied = true;
        return true;
    });
    s.Custom("local", [&s, &clock](const Json& v) {
        // Parsed only to check it; the text itself is kept and parsed again when applied.
        if (!v.is_string() || !Clock::ParseLocal(v.get<std::string>()))
            return s.Bad("local", "a local date and time like 2026-01-31T23:10:00", v);
        clock.local = v.get<std::string>();
        clock.unapplied = true;
        return true;
    });
}

// Clearing the mark first makes a second call do nothing until an entry is read again. Both stored
// values are then applied, including one left from an earlier reading. The local text must be one
// that ParseLocal accepts, because its result is dereferenced unchecked; the reader ensures this,
// and code that fills the script by hand must too.
void ApplyClock(ClockScript& clock) {
    if (!clock.unapplied) return;
    clock.unapplied = false;
    if (clock.zoneOffsetMinutes) Clock::SetZoneOffset(std::chrono::minutes(*clock.zoneOffsetMinutes));
    if (clock.local) Clock::SetLocal(*Clock::ParseLocal(*clock.local));
}

}  // namespace platform
