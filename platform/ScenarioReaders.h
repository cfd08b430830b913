#pragma once

#include "platform/Scenario.h"
#include "platform/ScenarioSection.h"

namespace platform {

// One reader per stand-in: it binds the members of its section of a scenario file to its script. A new
// stand-in adds its struct to Scenario, an overload here (in a file of its own) and one line to
// Scenario::Apply.
void ReadScenario(ScenarioSection& s, FirebaseScript& script);
void ReadScenario(ScenarioSection& s, RemoteConfigScript& script);
void ReadScenario(ScenarioSection& s, AnalyticsScript& script);
void ReadScenario(ScenarioSection& s, AttributionScript& script);
void ReadScenario(ScenarioSection& s, AppEventsScript& script);
void ReadScenario(ScenarioSection& s, MaxScript& script);  // ScenarioMax.cpp
void ReadScenario(ScenarioSection& s, DeviceScript& script);
// ScenarioAds.cpp
void ReadScenario(ScenarioSection& s, AdmobScript& script);
void ReadScenario(ScenarioSection& s, UmpScript& script);
void ReadScenario(ScenarioSection& s, AndroidScript& script);
void ReadScenario(ScenarioSection& s, LifecycleScript& script);
// ScenarioPeriphery.cpp
void ReadNetworkTimeline(ScenarioSection& s, DeviceScript& script);
void ReadScenario(ScenarioSection& s, AppScript& script);
void ReadScenario(ScenarioSection& s, IntentsScript& script);
void ReadScenario(ScenarioSection& s, NotificationsScript& script);
void ReadScenario(ScenarioSection& s, ReviewScript& script);
void ReadScenario(ScenarioSection& s, ClockScript& script);
// Pins the device clock at what the clock section read, the zone first; once per reading.
void ApplyClock(ClockScript& script);

}  // namespace platform
