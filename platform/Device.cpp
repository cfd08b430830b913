#include "platform/Device.h"

#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

bool Device::IsNetworkReachable() { return Scenario::Current().device.networkReachable; }

void Device::SetNetworkReachable(bool reachable) {
    Scenario::Current().device.networkReachable = reachable;
    Journal::Record("device", "SetNetworkReachable", {{"reachable", reachable}});
}

}  // namespace platform
