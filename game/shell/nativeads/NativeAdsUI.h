#pragma once

#include <memory>

#include "engine/core/Core.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/AdmobSdk.h"

// A panel that the game fills with an AdMob native ad: icon, AdChoices logo, headline, call to action
// and advertiser.
class NativeAdsUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::RawImage> _icon;
    engine::Ref<engine::RawImage> _adChoices;
    engine::Ref<engine::Text> _adHeadline;
    engine::Ref<engine::Text> _adCallToAction;
    engine::Ref<engine::Text> _adAdvertiser;

    bool nativeAdLoaded = false;
    std::shared_ptr<platform::admob::NativeAd> nativeAd;

    void OnEnable() override;
    void Update() override;
    void RequestNativeAd();

private:
    std::shared_ptr<platform::admob::AdLoader> _adLoader;
    bool _wasActivated = false;
};
