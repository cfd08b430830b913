#include "game/services/ServicesTemplate.h"

#include "engine/core/Core.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsStartup.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseInitialize.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/RemoteVariableInfoSO.h"
#include "game/services/ServiceSettings.h"

engine::Prefab ServicesTemplate::Services(const ServiceSettings& settings) {
    return {"Services", [settings](engine::GameObject& root) {
                // Remote values first: every other component may read them when it wakes.
                auto* remote = root.AddComponent<RemoteConfigControl>();
                remote->_remoteVariableInfoSO = RemoteVariableInfoSO::Default(settings);
                root.AddComponent<FirebaseInitialize>();
                root.AddComponent<FacebookManager>();
                root.AddComponent<AnalyticsManager>();
                auto* appsFlyer = root.AddComponent<AppsFlyerManager>();
                appsFlyer->devKey = settings.attributionDevKey;
                appsFlyer->appID = settings.attributionAppId;
                appsFlyer->appIdentifier = settings.appIdentifier;
                auto* attribution = root.AddComponent<AttributionManager>();
                attribution->_isDebug = true;
                auto* ads = root.AddComponent<AdsManager>();
                ads->_typeAds = AdsManager::Banner | AdsManager::Inters | AdsManager::Rewarded | AdsManager::Mrec;
                ads->_maxInterstitialAdUnitId = settings.maxInterstitialUnit;
                ads->_maxRewardedAdUnitId = settings.maxRewardedUnit;
                ads->_maxBannerAdUnitId = settings.maxBannerUnit;
                ads->_isUseAdmobIntersBackFill = true;
                ads->_isUseAdmobRewardBackFill = true;
                root.AddComponent<AdsStartup>();
            }};
}
