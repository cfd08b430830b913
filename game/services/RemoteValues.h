#pragma once

#include <cstdint>
#include <string>

#include "game/services/EnumRemoteVariable.h"
#include "game/services/RemoteConfigControl.h"

// Remote values read at the moment of use; without the remote configuration component the caller's
// fallback stands.
namespace remote {

inline bool Bool(EnumRemoteVariable key, bool fallback) {
    const auto* r = RemoteConfigControl::Instance();
    return r ? r->GetBool(key, fallback) : fallback;
}

inline std::int64_t Long(EnumRemoteVariable key, std::int64_t fallback) {
    const auto* r = RemoteConfigControl::Instance();
    return r ? r->GetLong(key, fallback) : fallback;
}

// A period in seconds; the component raises one that is not positive to its floor.
inline double Period(EnumRemoteVariable key, std::int64_t fallback) {
    const auto* r = RemoteConfigControl::Instance();
    return static_cast<double>(r ? r->GetRefreshSeconds(key, fallback) : fallback);
}

inline std::string String(EnumRemoteVariable key) {
    const auto* r = RemoteConfigControl::Instance();
    return r ? r->GetString(key) : std::string();
}

}  // namespace remote
