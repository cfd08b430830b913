/*
 * Enabling asks AdsManager for the banner, disabling hides it; without a manager neither acts.
 */
#include "game/services/ads/BannerAdsLoader.h"

#include "game/services/AdsManager.h"

void BannerAdsLoader::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}
