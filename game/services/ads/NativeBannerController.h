/*
 * Declares the native banner's controller: one registered instance that holds the Java objects,
 * which the view borrows for its own ad requests.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "game/services/ads/NativeBannerAdView.h"
#include "platform/AndroidBridge.h"

// The bridge to the app's native banner plugin, drawn by the plugin over the bottom of the screen.
class NativeBannerController : public engine::Behaviour {
public:
    // The Java class whose static getInstance supplies the plugin; it must match the class
    // packaged in the app.
    static constexpr const char* kClassName = "com.example.admoblibrary.NativeAdOverlay";
    static NativeBannerController* Instance() { return instance_.get(); }

    // May be unset; showing and hiding then reach the plugin alone.
    engine::Ref<NativeBannerAdView> nativeBannerView;
    // Both layout values are read once, in Awake, so later changes have no effect.
    bool isPortrait = true;
    float adSizeWidth = 1;

    const std::shared_ptr<platform::JavaObject>& Activity() const { return _activity; }
    const std::shared_ptr<platform::JavaObject>& AdManager() const { return _adManager; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowNativeBanner();
    void HideNativeBanner();
    void OnAdEvent(const std::string& json);

private:
    void ApplySettings();
    void OnAttributionDataProcessed(const std::string& mediaSource, bool isOrganic);
    bool Call(const std::string& method, const platform::JavaObject::Args& args);

    std::shared_ptr<platform::JavaObject> _activity;
    // Null off Android and after a failed setup.
    std::shared_ptr<platform::JavaObject> _adManager;
    bool _wasActivated = false;

    static inline engine::Ref<NativeBannerController> instance_;
};
