#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "game/services/EnumRemoteVariable.h"
#include "game/services/RemoteVariableInfoSO.h"
#include "platform/RemoteConfig.h"

// Every remote value, cached in the save store so that readers have one from the first frame: the
// last fetched value, else the built-in default. Fetches once a run when Firebase is ready.
class RemoteConfigControl : public engine::Behaviour {
public:
    static constexpr std::int64_t kMinRefreshSeconds = 5;

    static RemoteConfigControl* Instance() { return instance_.get(); }
    // Raised after a successful fetch, once every value is refreshed and saved.
    static inline engine::Event<> OnFetchDone;
    // Set at the first successful refresh of the run.
    static inline bool IsFetchDone = false;

    // The configuration asset, set on the services object.
    RemoteVariableInfoSO _remoteVariableInfoSO;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The current value boxed by its declared type; nullopt (logged) for a key the asset lacks.
    std::optional<RemoteValue> GetValue(EnumRemoteVariable key) const;
    std::optional<RemoteValue> GetValue(std::string_view name) const;
    // Reads in the reader's type; a missing key or one of another type is logged and gives nullopt.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<std::int64_t> GetLong(std::string_view name) const;
    std::optional<std::string> GetString(std::string_view name) const;
    bool GetBool(EnumRemoteVariable key, bool fallback) const;
    std::int64_t GetLong(EnumRemoteVariable key, std::int64_t fallback) const;
    std::string GetString(EnumRemoteVariable key, std::string_view fallback = {}) const;
    // A refresh period in seconds: values at or below 0 would spin a refresh loop, so they are raised
    // to kMinRefreshSeconds with a warning.
    std::int64_t GetRefreshSeconds(EnumRemoteVariable key, std::int64_t fallback) const;

    // Fetch steps: Init runs on FirebaseInitialize.OnInitDone.
    void Init();
    void FetchDataAsync();
    void FetchComplete(platform::TaskStatus task);
    void RefreshProperties();

private:
    template <class T>
    std::optional<T> Typed(std::string_view name, const char* type) const;

    std::map<std::string, RemoteVariableInfo, std::less<>> _remoteVariables;
    static inline engine::Ref<RemoteConfigControl> instance_;
};
