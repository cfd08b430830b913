/*
 * Answers reachability from the scenario: the base flag holds until a timeline entry falls due,
 * then the latest due entry decides.
 */
#include "platform/Device.h"

#include "engine/core/Time.h"
#include "platform/Journal.h"

namespace platform {

NetworkReachability Device::InternetReachability() {
    const DeviceScript& device = Scenario::Current().device;
    NetworkReachability now = device.networkReachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
    const double t = engine::Time::realtimeSinceStartup();
    double latest = -1;
    // The list need not be sorted: with entries at 10 and 5, a query at 7 takes the one at 5.
    for (const auto& change : device.networkTimeline)
        if (change.at <= t && change.at >= latest) {
            latest = change.at;
            now = change.reachability;
        }
    return now;
}

void Device::SetNetworkReachable(bool reachable) {
    auto& device = Scenario::Current().device;
    device.networkReachable = reachable;
    // A due entry left here would override the new flag.
    device.networkTimeline.clear();
    Journal::Record("device", "SetNetworkReachable", {{"reachable", reachable}});
}

}  // namespace platform
