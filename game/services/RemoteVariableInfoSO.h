#pragma once

#include <vector>

#include "game/services/RemoteVariableInfo.h"

struct ServiceSettings;

// The configuration asset: every remote key with its declared type and built-in default.
class RemoteVariableInfoSO {
public:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;

    const std::vector<RemoteVariableInfo>& RemoteVariableInfos() const { return _remoteVariableInfos; }

    // The game's asset. Ad unit defaults come from the settings file, never from code.
    static RemoteVariableInfoSO Default(const ServiceSettings& settings);
};
