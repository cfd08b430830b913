/*
 * Keeps four text maps that values pass through: the server side, the fetched set, the active set
 * and the defaults. A successful fetch copies server to fetched, an activation copies fetched to
 * active, and GetValue looks in active and then in the defaults. New server values therefore stay
 * invisible until a fetch and then an activation have both completed. Fetch and activation finish
 * through the dispatcher after the scenario's latency, and each step is journalled as
 * "remote_config".
 */
#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Clock.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Only these four words count, so "TRUE" gives true while "yes", " true" with its space, or an
// empty text gives nullopt.
std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string t = Lower(text_);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    return std::nullopt;
}

// The whole text must be one number: "-7" reads as -7, while "12abc" stops before the end and
// gives nullopt. from_chars also refuses leading spaces and a plus sign, and reports a number too
// large for 64 bits through ec.
std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::int64_t v = 0;
    const char* end = text_.data() + text_.size();
    auto [p, ec] = std::from_chars(text_.data(), end, v);
    if (ec != std::errc() || p != end || text_.empty()) return std::nullopt;
    return v;
}

// Same whole-text rule as LongValue, with exponents allowed: "1e3" gives 1000 and "1.5x" gives
// nullopt. from_chars ignores the locale, so the decimal sign is a point everywhere. It also
// accepts "inf" and "nan", so a caller that needs a finite number must check for it.
std::optional<double> ConfigValue::DoubleValue() const {
    double v = 0;
    const char* end = text_.data() + text_.size();
    auto [p, ec] = std::from_chars(text_.data(), end, v);
    if (ec != std::errc() || p != end || text_.empty()) return std::nullopt;
    return v;
}

RemoteConfig& RemoteConfig::Get() { return engine::Engine::Get().Service<RemoteConfig>(); }

// Defaults become text so that they go through the same typed reads as remote values. A true is
// stored as "true", which BooleanValue reads back; an integer 1 is stored as "1", which reads as
// both 1 and true.
std::string RemoteConfig::ToText(const DefaultValue& value) {
    struct V {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return engine::Log::Concat(d); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(V{}, value);
}

void RemoteConfig::SetServerValues(const nlohmann::json& values) {
    // The new values replace the old ones instead of merging with them, and a document that is not
    // an object leaves the server empty. The fetched and active sets are not touched.
    server_.clear();
    if (!values.is_object()) {
        engine::Log::Error("RemoteConfig server: values must be a JSON object; the server holds none");
        return;
    }
    for (const auto& [key, v] : values.items()) {
        if (v.is_null()) {
            engine::Log::Warning("RemoteConfig server: ", engine::Quote(key), " has no value; skipped");
            continue;
        }
        if (engine::DeeperThan(v)) {
            engine::Log::Warning("RemoteConfig server: ", engine::Quote(key), " is nested deeper than ",
                                 engine::kMaxJsonDepth, " levels; skipped");
            continue;
        }
        // Strings are stored without JSON quotes, so the JSON string "5" and the number 5 both end
        // up as the text 5 and read alike.
        server_[key] = v.is_string() ? v.get<std::string>() : engine::DumpJson(v);
    }
    Journal::Record("remote_config", "SetServerValues", {{"keys", server_.size()}});
}

bool RemoteConfig::LoadServerFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("RemoteConfig server: cannot read ", file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::vector<std::string> dropped;
    const auto root = engine::ParseJsonRecord(text.str(), &error, dropped);
    // Leaving here keeps the previous server values, since they are cleared only inside
    // SetServerValues.
    if (!root || !root->is_object()) {
        engine::Log::Error("RemoteConfig server: ", file.string(), " is not a JSON object",
                           error.empty() ? std::string() : ": " + error);
        return false;
    }
    for (const auto& name : dropped) engine::Log::Warning("RemoteConfig server: ", name, " skipped");
    SetServerValues(*root);
    return true;
}

// Replaces the whole set and takes effect before returning; keys missing from the new map lose
// their default.
void RemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
    Journal::Record("remote_config", "SetDefaultsAsync", {{"keys", defaults_.size()}});
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done,
                              const engine::Object* owner) {
    Journal::Record("remote_config", "FetchAsync", {{"cacheExpiration", cacheExpirationSeconds}});
    // A copy, so the outcome is fixed at the call even if another scenario is loaded during the
    // latency. The server values, in contrast, are read when the task runs.
    const RemoteConfigScript script = Scenario::Current().remoteConfig;
    Dispatcher::Get().Post(script.fetchLatency, [this, script, done = std::move(done)] {
        TaskStatus task = TaskStatus::Completed;
        switch (script.fetch) {
            case FetchOutcome::Success:
                fetched_ = server_;
                hasFetched_ = true;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = Clock::Now();
                break;
            // The task still counts as completed although nothing was fetched, so a caller must
            // check lastFetchStatus in Info() as well as the task status.
            case FetchOutcome::Pending:
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
            case FetchOutcome::Throttled:
                task = TaskStatus::Faulted;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                // The seconds are a double, and the clock's duration does not take those
                // implicitly, hence the cast; a fraction finer than the clock's tick is cut off.
                info_.throttledEndTime = Clock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                            std::chrono::duration<double>(script.throttleSeconds));
                break;
            case FetchOutcome::Failure:
                task = TaskStatus::Faulted;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
            case FetchOutcome::Cancelled:
                task = TaskStatus::Canceled;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
        }
        // Indexed by the enum's value, so the order must match TaskStatus.
        static constexpr const char* kTask[] = {"completed", "faulted", "canceled"};
        Journal::Record("remote_config", "FetchComplete", {{"task", kTask[static_cast<int>(task)]}});
        // Called last, so the callback already sees the new Info() and may go straight on to
        // ActivateAsync.
        if (done) done(task);
    }, owner);
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done, const engine::Object* owner) {
    Journal::Record("remote_config", "ActivateAsync");
    Dispatcher::Get().Post(Scenario::Current().remoteConfig.activateLatency, [this, done = std::move(done)] {
        // Checked when the task runs, so a fetch that completes during the activation latency is
        // included. A second activation without a new successful fetch reports false and leaves
        // the active values as they are.
        const bool changed = hasFetched_;
        if (hasFetched_) {
            active_ = fetched_;
            hasFetched_ = false;
        }
        Journal::Record("remote_config", "Activated", {{"changed", changed}});
        if (done) done(changed);
    }, owner);
}

// A key that the last activated set lacks falls back to its default. An unknown key gives an empty
// text with source Static, for which the typed reads return nullopt.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace platform
