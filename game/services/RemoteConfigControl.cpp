/*
 * Holds the remote variables in one map by name, filled at Awake from the asset so that readers
 * get an answer before any fetch. Firebase's OnInitDone starts the chain Init, FetchDataAsync,
 * FetchComplete and RefreshProperties, which takes over the fetched values, saves them and raises
 * OnFetchDone. Readers ask by key and type and get nullopt or their fallback when either does not
 * fit.
 */
#include "game/services/RemoteConfigControl.h"

#include <ctime>

#include "engine/data/Transaction.h"
#include "game/services/FirebaseInitialize.h"
#include "platform/Secrets.h"

namespace {

// The epoch gives "1970-01-01 00:00:00 UTC", 23 characters, which fits the buffer with its
// terminator.
std::string FormatUtc(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

}  // namespace

void RemoteConfigControl::Awake() {
    instance_ = this;
    IsFetchDone = false;
    _remoteVariables.clear();
    for (const auto& entry : _remoteVariableInfoSO.RemoteVariableInfos()) {
        if (_remoteVariables.count(entry.Name)) {
            engine::Log::Error("RemoteConfig: the asset lists ", entry.Name, " twice; the first entry is kept");
            continue;
        }
        // Works on a copy, so loading changes the map's entry and leaves the asset's own entry as
        // declared.
        RemoteVariableInfo info = entry;
        info.LoadData();
        // Must follow LoadData, because the loaded text is the one to register as a secret.
        if (IsAdUnitKey(info.Name)) platform::Secrets::Register(info.ValueString);
        _remoteVariables.emplace(info.Name, std::move(info));
    }
}

// OnInitDone is not repeated for late listeners, so this object must be enabled before Firebase
// reports ready, or no fetch starts.
void RemoteConfigControl::OnEnable() { FirebaseInitialize::OnInitDone.Add(this, &RemoteConfigControl::Init); }

void RemoteConfigControl::OnDisable() { FirebaseInitialize::OnInitDone.Remove(this, &RemoteConfigControl::Init); }

void RemoteConfigControl::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

std::optional<RemoteValue> RemoteConfigControl::GetValue(EnumRemoteVariable key) const { return GetValue(ToString(key)); }

std::optional<RemoteValue> RemoteConfigControl::GetValue(std::string_view name) const {
    const auto it = _remoteVariables.find(name);
    if (it == _remoteVariables.end()) {
        engine::Log::Error("RemoteConfig: no remote key named ", name);
        return std::nullopt;
    }
    return it->second.GetValue();
}

// Gives nullopt for an unknown name, which GetValue has logged, and for a value of another type.
// Nothing is converted: a variable holding the long 1 read as bool is an error, not true.
template <class T>
std::optional<T> RemoteConfigControl::Typed(std::string_view name, const char* type) const {
    const auto value = GetValue(name);
    if (!value) return std::nullopt;
    if (const T* v = std::get_if<T>(&*value)) return *v;
    engine::Log::Error("RemoteConfig: ", name, " is not declared as ", type, "; its reader falls back");
    return std::nullopt;
}

std::optional<bool> RemoteConfigControl::GetBool(std::string_view name) const { return Typed<bool>(name, "bool"); }

std::optional<std::int64_t> RemoteConfigControl::GetLong(std::string_view name) const {
    return Typed<std::int64_t>(name, "long");
}

std::optional<std::string> RemoteConfigControl::GetString(std::string_view name) const {
    return Typed<std::string>(name, "text");
}

// The fallback covers an unknown key or a wrong type. A declared variable of the right type gives
// its current value, even before a fetch.
bool RemoteConfigControl::GetBool(EnumRemoteVariable key, bool fallback) const {
    return GetBool(ToString(key)).value_or(fallback);
}

std::int64_t RemoteConfigControl::GetLong(EnumRemoteVariable key, std::int64_t fallback) const {
    return GetLong(ToString(key)).value_or(fallback);
}

std::string RemoteConfigControl::GetString(EnumRemoteVariable key, std::string_view fallback) const {
    return GetString(ToString(key)).value_or(std::string(fallback));
}

// Replaces intervals of zero or less, so a timer built on the result cannot get a zero period from
// the remote value: 30 stays 30, while 0 and -5 become kMinRefreshSeconds. The fallback passes
// through the same test.
std::int64_t RemoteConfigControl::GetRefreshSeconds(EnumRemoteVariable key, std::int64_t fallback) const {
    const std::int64_t seconds = GetLong(key, fallback);
    if (seconds > 0) return seconds;
    engine::Log::Warning("RemoteConfig: ", ToString(key), " is ", seconds, " s; raised to ", kMinRefreshSeconds, " s");
    return kMinRefreshSeconds;
}

void RemoteConfigControl::Init() {
    std::map<std::string, platform::DefaultValue> defaults;
    // Sends the declared defaults, not the values loaded at Awake. For a name listed twice emplace
    // keeps the first entry, as Awake does.
    for (const auto& entry : _remoteVariableInfoSO.RemoteVariableInfos()) defaults.emplace(entry.Name, entry.GetDefault());
    engine::Log::Info("RemoteConfig configured and ready!");
    platform::RemoteConfig::Get().SetDefaultsAsync(defaults);
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    platform::RemoteConfig::Get().FetchAsync(0, [this](platform::TaskStatus task) { FetchComplete(task); }, this);
}

void RemoteConfigControl::FetchComplete(platform::TaskStatus task) {
    switch (task) {
        case platform::TaskStatus::Canceled: engine::Log::Info("Fetch canceled."); break;
        case platform::TaskStatus::Faulted: engine::Log::Info("Fetch encountered an error."); break;
        case platform::TaskStatus::Completed: engine::Log::Info("Fetch completed successfully!"); break;
    }
    auto& service = platform::RemoteConfig::Get();
    const platform::ConfigInfo& info = service.Info();
    // The task status above is only logged; the service's own fetch status decides. Only Success
    // leads to activation and OnFetchDone, while a pending or failed fetch leaves the map and
    // IsFetchDone as they were.
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            return;
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until ", FormatUtc(info.throttledEndTime));
            else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            return;
        case platform::LastFetchStatus::Success:
            // Readers and OnFetchDone listeners must see this fetch's values, so refresh once they are active.
            service.ActivateAsync([this](bool) { RefreshProperties(); }, this);
            engine::Log::Info("Remote data loaded and ready (last fetch time ", FormatUtc(info.fetchTime), ").");
            return;
    }
}

void RemoteConfigControl::RefreshProperties() {
    auto& service = platform::RemoteConfig::Get();
    {
        // One transaction spans the loop, so the variables are saved together and a crash cannot
        // leave a mix of old and new values.
        engine::Transaction saving;
        for (const auto& entry : _remoteVariableInfoSO.RemoteVariableInfos()) {
            const auto it = _remoteVariables.find(entry.Name);
            if (it == _remoteVariables.end()) continue;
            RemoteVariableInfo& info = it->second;
            const platform::ConfigValue value = service.GetValue(info.Name);
            // Registered before SetValue, because the warning below prints this raw text through
            // Mask.
            if (IsAdUnitKey(info.Name)) platform::Secrets::Register(value.StringValue());
            if (!info.SetValue(value))
                engine::Log::Warning("RemoteConfig: ", info.Name, " = '", platform::Secrets::Mask(value.StringValue()),
                                     "' is not a ", RemoteVariableInfo::TypeName(info.TypeVariable),
                                     "; the default is used");
            // Registered again because a rejected text makes the variable use its default, which
            // can be a different identifier from the one registered above.
            if (IsAdUnitKey(info.Name)) platform::Secrets::Register(info.ValueString);
            info.SaveData();
        }
        saving.Commit();
    }
    // The values are committed and the flag set before the event, so a listener that checks
    // IsFetchDone or reads a variable sees the finished refresh.
    IsFetchDone = true;
    OnFetchDone.Raise();
    engine::Log::Info("RefreshProperties");
}
