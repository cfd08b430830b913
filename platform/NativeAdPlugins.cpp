/*
 * Builds fake Java objects for the two native-ad plugins and registers them on the bridge, so the
 * game's Java calls land in C++ lambdas. Each plugin object is created once and captured by its
 * getInstance handler, while the scenario is consulted on each call, so a scenario loaded later
 * changes what the next call gives. Ad events travel back as messages through the bridge, and the
 * timed steps go through the dispatcher. The lambdas hold the bridge by reference, so it must
 * outlive them and the tasks they post.
 */
#include "platform/NativeAdPlugins.h"

#include <memory>

#include "engine/core/Time.h"
#include "platform/AndroidBridge.h"
#include "platform/Dispatcher.h"
#include "platform/FullscreenAdOverlay.h"
#include "platform/Journal.h"
#include "platform/Lifecycle.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

using T = JavaType;

// Chooses what one getInstance call answers. Null and Throw leave the fake itself untouched, so a
// later call under a Fake scenario gets the same object with its state kept.
std::shared_ptr<JavaObject> Instance(PluginInstance kind, const std::shared_ptr<JavaObject>& fake,
                                     const char* className) {
    switch (kind) {
        case PluginInstance::Fake:
            return fake;
        case PluginInstance::Null:
            return nullptr;
        case PluginInstance::Throw:
            throw JavaException(std::string("java.lang.ExceptionInInitializerError in ") + className);
    }
    return nullptr;
}

std::shared_ptr<JavaObject> BannerPlugin(AndroidBridge& bridge) {
    auto plugin = std::make_shared<JavaObject>("com.example.admoblibrary.NativeAdOverlay");
    plugin->Define("setupLayout", {T::Object, T::Boolean, T::Float}, T::Void);
    plugin->Define("initialize", {T::Object, T::Boolean, T::Long, T::String, T::String}, T::Void);
    plugin->Define("setAttributionData", {T::Object, T::String, T::Boolean}, T::Void);
    plugin->Define("showNativeAd", {T::Object}, T::Void);
    plugin->Define("hideNativeAd", {T::Object}, T::Void);
    // Counts loads for the life of the plugin object. The count is shared with the lambda, so it
    // carries on across getInstance calls and is not reset by showNativeAd or hideNativeAd.
    auto loads = std::make_shared<std::size_t>(0);
    plugin->Define(
        "loadNativeAd", {T::Object, T::String}, T::Void, [&bridge, loads](const JavaObject::Args&) {
            const AndroidScript& script = Scenario::Current().android;
            const std::size_t n = (*loads)++;
            // Scripted loads are used up in order, then the general list repeats. With two entries
            // in bannerLoads, the first call sends entry 0, the second entry 1, and the third and
            // later ones send bannerEvents.
            const auto& events = n < script.bannerLoads.size() ? script.bannerLoads[n] : script.bannerEvents;
            for (const auto& text : events)
                bridge.SendMessage("NativeBannerController", "OnAdEvent", text, script.bannerLatency);
            return JavaValue{};
        });
    return plugin;
}

std::shared_ptr<JavaObject> FullscreenPlugin(AndroidBridge& bridge) {
    auto plugin = std::make_shared<JavaObject>("com.example.nativefullscreen.NativeAdFullScreen");
    // One flag behind preloadAd, isAdReady and showAd; the posted task holds it too, so it stays
    // valid until that task has run.
    auto ready = std::make_shared<bool>(false);
    plugin->Define("setupAdView", {T::Object}, T::Void);
    // The plugin loads on its own time; the ad is ready a moment later.
    plugin->Define("preloadAd", {T::Object, T::String}, T::Void, [ready](const JavaObject::Args&) {
        // The latency is read at the call, the readiness when the task runs. The "or" means a
        // preload that finds no ad does not take away one that is already ready.
        Dispatcher::Get().Post(Scenario::Current().android.fullscreenLatency,
                               [ready] { *ready = *ready || Scenario::Current().android.fullscreenReady; });
        return JavaValue{};
    });
    plugin->Define("isAdReady", {}, T::Boolean,
                   [ready](const JavaObject::Args&) { return JavaValue{*ready}; });
    plugin->Define("showAd", {T::Object}, T::Void, [&bridge, ready](const JavaObject::Args&) {
        // A show without a ready ad ends here, with no placeholder, pause or message. Otherwise
        // the flag is cleared at once, so one ready ad serves one show and the game must preload
        // again.
        if (!*ready) return JavaValue{};
        *ready = false;
        const double seconds = Scenario::Current().android.fullscreenSeconds;
        bridge.placeholder = FullscreenPlaceholder{"NATIVE", engine::Time::realtimeSinceStartup(), seconds};
        FullscreenAdOverlay::Ensure().Refresh();
        // Decided once and captured by the closing task, so Pause and Resume come as a pair even
        // if externalPump() changes while the ad is up.
        const bool pause = Dispatcher::Get().externalPump();
        if (pause) Dispatcher::Get().Post(0, [] { Lifecycle::Pause("native"); });
        bridge.SendMessage("NativeInterController", "OnAdEvent", R"({"eventName":"showAd"})");
        Dispatcher::Get().Post(seconds, [&bridge, pause] {
            // The placeholder is cleared before Refresh, which would otherwise run with the
            // finished ad still set.
            bridge.placeholder.reset();
            FullscreenAdOverlay::Ensure().Refresh();
            bridge.SendMessage("NativeInterController", "OnAdEvent", R"({"eventName":"hideAd"})");
            if (pause) Dispatcher::Get().Post(0, [] { Lifecycle::Resume("native"); });
        });
        return JavaValue{};
    });
    plugin->Define("destroy", {T::Object}, T::Void);
    return plugin;
}

}  // namespace

void DefineNativeAdPlugins(AndroidBridge& bridge) {
    // Created once here, so each read of currentActivity gives the same object.
    auto activity = std::make_shared<JavaObject>("android.app.Activity");
    bridge.DefineStaticField("com.unity3d.player.UnityPlayer", "currentActivity",
                             [activity] { return activity; });

    auto banner = BannerPlugin(bridge);
    bridge.DefineStatic(
        "com.example.admoblibrary.NativeAdOverlay", "getInstance", [banner](const JavaObject::Args&) {
            return JavaValue{Instance(Scenario::Current().android.bannerPlugin, banner, "NativeAdOverlay")};
        });
    auto fullscreen = FullscreenPlugin(bridge);
    bridge.DefineStatic("com.example.nativefullscreen.NativeAdFullScreen", "getInstance",
                        [fullscreen](const JavaObject::Args&) {
                            return JavaValue{Instance(Scenario::Current().android.fullscreenPlugin,
                                                      fullscreen, "NativeAdFullScreen")};
                        });
}

}  // namespace platform
