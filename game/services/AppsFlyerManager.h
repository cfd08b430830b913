#pragma once

#include <string>

#include "engine/core/Core.h"

// Starts the attribution SDK once the ad mediation is ready and forwards the run's first conversion data.
class AppsFlyerManager : public engine::Behaviour {
public:
    static AppsFlyerManager* Instance() { return instance_.get(); }
    // Raised with the conversion data (JSON text).
    static inline engine::Event<const std::string&> OnConversionDataSuccess;

    // Settings of the services object; the key is never logged.
    std::string devKey;
    std::string appID;
    // The app's package name, handed to the SDK.
    std::string appIdentifier;

    void Awake() override;
    void OnDestroy() override;

    void Init();

    // The SDK's conversion callbacks.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    bool _isInit = false;
    bool _isStarted = false;
    static inline engine::Ref<AppsFlyerManager> instance_;
};
