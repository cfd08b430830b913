#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "platform/AndroidBridge.h"

// The bridge to the app's native full-screen ad plugin; off Android, or without a plugin instance,
// every call is skipped and no ad is ready.
class NativeInterController : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "com.example.nativefullscreen.NativeAdFullScreen";
    static NativeInterController* Instance() { return instance_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetAdUnitAndPreload(const std::string& adUnitId);
    void PreloadAd();
    bool IsAdReady();
    // False when nothing was asked of the plugin (off Android, no plugin, a failing call).
    bool ShowAd();
    void OnAdEvent(const std::string& json);

private:
    void OnFetchDone();

    std::shared_ptr<platform::JavaObject> _currentActivity;
    std::shared_ptr<platform::JavaObject> _adManagerInstance;
    std::string _adUnitId;

    static inline engine::Ref<NativeInterController> instance_;
};
