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

}  // namespace platform
