/*
 * Requests a native ad the first time the panel is enabled and fills the panel's images and texts
 * once it arrives. The loader's callback only stores the ad and raises nativeAdLoaded; the next
 * Update lowers the flag, shows the content and registers its objects with the ad. There is no
 * refresh loop here: another ad comes only from another call to RequestNativeAd.
 */
#include "game/shell/nativeads/NativeAdsUI.h"

#include "game/services/AdsManager.h"
#include "game/services/RemoteValues.h"

void NativeAdsUI::OnEnable() {
    if (_wasActivated) return;
    _wasActivated = true;
    AdsManager* ads = AdsManager::Instance();
    if (!(ads && ads->IsRemoveAds()) && remote::Bool(EnumRemoteVariable::native_ad_on_off, true))
        RequestNativeAd();
    // Hidden whether or not a request went out, so with ads removed, switched off or failing to
    // load no empty panel shows. Only the content is hidden, as this object must stay active to
    // get Update.
    if (engine::GameObject* content = _content.get()) content->SetActive(false);
}

void NativeAdsUI::RequestNativeAd() {
    const std::string unit = remote::String(EnumRemoteVariable::NATIVE_AD_UNIT_ID);
    if (unit.empty()) {
        engine::Log::Warning("NativeAdsUI: NATIVE_AD_UNIT_ID is empty; native ads are off");
        return;
    }
    _adLoader = std::make_shared<platform::admob::AdLoader>(unit);
    _adLoader->OnNativeAdLoaded.Add(this, [this](const std::shared_ptr<platform::admob::NativeAd>& ad) {
        nativeAd = ad;
        nativeAdLoaded = true;
    });
    _adLoader->OnNativeAdImpression.Add(
        this, [] { engine::Log::Info("NativeAdsUI_AdLoader_OnNativeAdImpression"); });
    _adLoader->OnNativeAdClicked.Add(this, [] {});
    // Loading starts after the handlers are attached, so no event can come before its listener.
    _adLoader->LoadAd({});
}

void NativeAdsUI::Update() {
    if (!nativeAdLoaded || !nativeAd) return;
    nativeAdLoaded = false;
    if (engine::GameObject* content = _content.get()) content->SetActive(true);
    if (auto* icon = _icon.get()) icon->textureObject = nativeAd->GetIconTexture();
    if (auto* choices = _adChoices.get()) choices->textureObject = nativeAd->GetAdChoicesLogoTexture();
    if (auto* cta = _adCallToAction.get()) cta->text = nativeAd->GetCallToActionText();
    if (auto* headline = _adHeadline.get()) headline->text = nativeAd->GetHeadlineText();
    if (auto* advertiser = _adAdvertiser.get()) advertiser->text = nativeAd->GetAdvertiserText();
    // Gives null for a field that is unset or destroyed instead of dereferencing it.
    auto objectOf = [](auto& ref) { return ref ? ref->gameObject() : nullptr; };
    // Registration belongs to the ad, not to the panel, so each new ad must be given the same
    // objects again.
    nativeAd->RegisterIconImageGameObject(objectOf(_icon));
    nativeAd->RegisterAdChoicesLogoGameObject(objectOf(_adChoices));
    nativeAd->RegisterHeadlineTextGameObject(objectOf(_adHeadline));
    nativeAd->RegisterCallToActionGameObject(objectOf(_adCallToAction));
    nativeAd->RegisterAdvertiserTextGameObject(objectOf(_adAdvertiser));
}
