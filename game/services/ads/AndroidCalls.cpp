/*
 * Wraps the Java calls that the native banner and native full-screen controllers share. The two
 * lookups fetch the objects those controllers keep, and Call runs a method on one of them, turning
 * an exception into a logged error and a false result.
 */
#include "game/services/ads/AndroidCalls.h"

#include "engine/core/Log.h"

namespace android_calls {

std::shared_ptr<platform::JavaObject> CurrentActivity() {
    return platform::AndroidBridge::Get().GetStaticObject("com.unity3d.player.UnityPlayer",
                                                          "currentActivity");
}

std::shared_ptr<platform::JavaObject> PluginInstance(const std::string& className) {
    platform::JavaValue v = platform::AndroidBridge::Get().CallStatic(className, "getInstance");
    // The static call returns a variant; a result that holds no Java object becomes null here.
    if (auto* object = std::get_if<std::shared_ptr<platform::JavaObject>>(&v)) return *object;
    return nullptr;
}

bool Call(const std::shared_ptr<platform::JavaObject>& object, const std::string& method,
          const platform::JavaObject::Args& args, const char* who) {
    // A null object gives false without a log entry, unlike a call that throws.
    if (!object) return false;
    try {
        object->Call(method, args);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("[", who, "] ", method, " failed: ", e.what());
        return false;
    }
}

}  // namespace android_calls
