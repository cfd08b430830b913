/*
 * Runs a request loop that loads native ads and puts each one's image on the board's mesh, while
 * click checkers decide whether the board stands in its place or is parked far off. The loader's
 * callback leaves the ad in nativeAd and raises nativeAdLoaded; the next Update consumes the flag.
 * CheckState, which the checkers call as they show or hide, leads to EnableClick or DisableClick,
 * and the _isEnableClick they set also decides whether the loop requests an ad.
 */
#include "game/shell/nativeads/NativeAdsBillboard.h"

#include "game/services/AdsManager.h"
#include "game/services/RemoteValues.h"
#include "game/shell/nativeads/NativeAdsBillboardClickChecker.h"

void NativeAdsBillboard::Awake() {
    instance_ = this;
}

void NativeAdsBillboard::OnDestroy() {
    // A newer board may have taken the slot in its Awake; destroying the older one must not clear
    // it.
    if (instance_ == this) instance_.Reset();
}

void NativeAdsBillboard::OnEnable() {
    // The flag is never lowered, so enabling the board again starts no second loop.
    if (_wasActivated) return;
    _wasActivated = true;
    AdsManager* ads = AdsManager::Instance();
    // A missing AdsManager counts as ads not removed.
    if (!(ads && ads->IsRemoveAds()) && remote::Bool(EnumRemoteVariable::native_ad_on_off, true))
        StartCoroutine(RequestLoop());
}

engine::Routine NativeAdsBillboard::RequestLoop() {
    for (;;) {
        // A parked board asks for nothing.
        if (_isEnableClick) RequestNativeAd();
        // The period is read on each pass, so a changed remote value applies from the next wait. A
        // board parked at its turn waits a full period before the next try.
        co_await engine::Wait::Seconds(remote::Period(EnumRemoteVariable::time_refresh_native_ads, 30));
    }
}

void NativeAdsBillboard::RequestNativeAd() {
    nativeAdLoaded = false;
    const std::string unit = remote::String(EnumRemoteVariable::NATIVE_AD_UNIT_ID);
    if (unit.empty()) {
        engine::Log::Warning("NativeAdsBillboard: NATIVE_AD_UNIT_ID is empty; native ads are off");
        return;
    }
    _adLoader = std::make_shared<platform::admob::AdLoader>(unit);
    _adLoader->OnNativeAdLoaded.Add(this, [this](const std::shared_ptr<platform::admob::NativeAd>& ad) {
        nativeAd = ad;
        nativeAdLoaded = true;
    });
    _adLoader->OnNativeAdClicked.Add(this, [] {});
    _adLoader->LoadAd({});
    engine::Log::Info("RequestNativeAd");
}

void NativeAdsBillboard::Update() {
    if (!nativeAdLoaded || !nativeAd) return;
    // Lowered before the mesh check, so an ad is handled once even when there is no mesh to show
    // it on.
    nativeAdLoaded = false;
    engine::MeshRenderer* mesh = _mesh.get();
    if (!mesh) return;
    const auto images = nativeAd->GetImageTextures();
    if (images.empty()) {
        engine::Log::Warning("NativeAdsBillboard: the native ad has no image; the board keeps its look");
    } else if (auto material = mesh->material()) {
        material->SetTexture("_BaseMap", images.front());
    }
    nativeAd->RegisterIconImageGameObject(mesh->gameObject());
}

bool NativeAdsBillboard::IsCanClick() const {
    for (const auto& checker : _nativeAdsBillboardClickCheckers)
        if (checker && checker->IsShow()) return false;
    return true;
}

void NativeAdsBillboard::CheckState() {
    if (IsCanClick())
        EnableClick();
    else
        DisableClick();
}

void NativeAdsBillboard::EnableClick() {
    _isEnableClick = true;
    // Back a second after the last marker hides; a marker shown meanwhile keeps it away.
    if (_return) engine::Engine::Get().scheduler().CancelInvoke(_return);
    // Each call restarts the wait: with kReturnDelay at 1, calls at 0 s and 0.8 s bring the board
    // back at 1.8 s.
    _return = engine::Engine::Get().scheduler().Invoke(
        this, kReturnDelay,
        [this] {
            // The call has run, so its id is dropped and later calls do not try to cancel it.
            _return = 0;
            if (_isEnableClick) transform()->SetPosition(_originalPosition);
        },
        /*realtime=*/true);
}

void NativeAdsBillboard::DisableClick() {
    _isEnableClick = false;
    if (_return) engine::Engine::Get().scheduler().CancelInvoke(_return);
    _return = 0;
    // Parking at (0, 0, 1000) happens at once; only the return is delayed.
    transform()->SetPosition(engine::Vector3(0, 0, 1) * 1000.0f);
}
