#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/MeshRenderer.h"
#include "platform/AdmobSdk.h"

class NativeAdsBillboardClickChecker;

// A board in the world whose material shows an AdMob native ad's main image, refreshed on a remote
// period; it moves out of view while a marked UI element is shown, so touches meant for the UI cannot
// reach the ad.
class NativeAdsBillboard : public engine::Behaviour {
public:
    static NativeAdsBillboard* I() { return instance_.get(); }
    static constexpr double kReturnDelay = 1;

    engine::Vector3 _originalPosition;
    engine::Ref<engine::MeshRenderer> _mesh;
    std::vector<engine::Ref<NativeAdsBillboardClickChecker>> _nativeAdsBillboardClickCheckers;
    bool nativeAdLoaded = false;
    std::shared_ptr<platform::admob::NativeAd> nativeAd;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void RequestNativeAd();
    void CheckState();
    bool IsCanClick() const;
    void EnableClick();
    void DisableClick();
    bool IsEnableClick() const { return _isEnableClick; }

private:
    engine::Routine RequestLoop();

    bool _isEnableClick = true;
    bool _wasActivated = false;
    engine::Scheduler::CallId _return = 0;
    std::shared_ptr<platform::admob::AdLoader> _adLoader;

    static inline engine::Ref<NativeAdsBillboard> instance_;
};
