#pragma once

#include <memory>
#include <string>

#include "platform/AndroidBridge.h"

// The calls both plugin bridges make across the Android bridge, each guarded: a failure on the Java side
// is logged with what was called and the game goes on.
namespace android_calls {

// The current activity of the engine's player, or null (logged) when there is none.
std::shared_ptr<platform::JavaObject> CurrentActivity();
// The plugin's singleton through its static getInstance, or null (logged).
std::shared_ptr<platform::JavaObject> PluginInstance(const std::string& className);
// Calls a method; false (logged) when the call threw.
bool Call(const std::shared_ptr<platform::JavaObject>& object, const std::string& method,
          const platform::JavaObject::Args& args, const char* who);

}  // namespace android_calls
