/*
 * Records analytics events and user properties. Each call first looks in the current scenario for
 * a scripted failure and throws before anything is recorded, so a refused call leaves no trace.
 * Otherwise it writes a journal entry, then builds a JSON line stamped with the time since startup
 * and passes it to Append.
 */
#include "platform/Analytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"
#include "platform/Secrets.h"

namespace platform {

Analytics& Analytics::Get() { return engine::Engine::Get().Service<Analytics>(); }

void Analytics::SetOutputFile(const std::filesystem::path& file) {
    file_ = file;
    if (!out_.Open(file)) engine::Log::Error("Analytics: events stay in the journal only");
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    const auto& failing = Scenario::Current().analytics.failingEvents;
    if (std::find(failing.begin(), failing.end(), name) != failing.end())
        throw std::runtime_error("analytics SDK refused event " + std::string(name));
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Values keep their type: an integer 3 under "level" becomes "level":3, not "3". Parameters
    // keep the caller's order, but a repeated name keeps its first position and takes the last
    // value.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Journal::Record("analytics", "LogEvent", {{"name", name}, {"params", params}});
    nlohmann::ordered_json line = {{"at", engine::Time::realtimeSinceStartup()}, {"kind", "event"},
                                   {"name", name}, {"params", params}};
    Append(engine::DumpJson(line));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (Scenario::Current().analytics.failUserProperties)
        throw std::runtime_error("analytics SDK refused user property " + std::string(name));
    Journal::Record("analytics", "SetUserProperty", {{"name", name}, {"value", value}});
    nlohmann::ordered_json line = {{"at", engine::Time::realtimeSinceStartup()}, {"kind", "user_property"},
                                   {"name", name}, {"value", value}};
    Append(engine::DumpJson(line));
}

// Without an open file the line is dropped; the caller has already made the journal entry by then.
void Analytics::Append(const std::string& line) {
    // The file is read by people: identifiers stay masked there as in the journal.
    if (out_.isOpen()) out_.Append(Secrets::Mask(line));
}

}  // namespace platform
