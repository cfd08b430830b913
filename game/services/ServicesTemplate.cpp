/*
 * Describes how the services object is put together: its components, their settings and the links
 * between them. The work sits in a builder that runs on the root object when the prefab is
 * instantiated. Components that need a setting or a link are kept in local pointers and filled in
 * right after they are added. The order matters where one step uses the result of another: the
 * canvas parts go to managers made earlier, and the consent controller is made before the
 * component that points to it.
 */
#include "game/services/ServicesTemplate.h"

#include "engine/core/Core.h"
#include "game/services/AdsManager.h"
#include "game/services/ads/AdmobAOAManager.h"
#include "game/services/ads/AdmobBannerLoader.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/AdsCanvasBuilder.h"
#include "game/services/ads/NativeBannerController.h"
#include "game/services/ads/NativeInterController.h"
#include "game/services/consent/GoogleMobileAdsConsentController.h"
#include "game/services/consent/GoogleMobileAdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseInitialize.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/RemoteVariableInfoSO.h"
#include "game/services/ServiceSettings.h"
#include "game/services/notifications/NotificationHelper.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/ratingpanel/InAppReview.h"
#include "game/services/update/ServicePopupsBuilder.h"

engine::Prefab ServicesTemplate::Services(const ServiceSettings& settings) {
    // The settings are captured by value because the builder may run after the caller's reference
    // has ended. Calling Services alone creates no object.
    return {"Services", [settings](engine::GameObject& root) {
                // Remote values first: every other component may read them when it wakes.
                auto* remote = root.AddComponent<RemoteConfigControl>();
                // The asset is built from the same settings, which is how the ad units of the
                // settings file become remote defaults.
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
                // The ad types are flags joined with a bitwise or; a type left out here is missing
                // from the set the manager gets.
                ads->_typeAds = AdsManager::Banner | AdsManager::Inters | AdsManager::Rewarded | AdsManager::Mrec;
                ads->_maxInterstitialAdUnitId = settings.maxInterstitialUnit;
                ads->_maxRewardedAdUnitId = settings.maxRewardedUnit;
                ads->_maxBannerAdUnitId = settings.maxBannerUnit;
                ads->_isUseAdmobIntersBackFill = true;
                ads->_isUseAdmobRewardBackFill = true;

                auto* admob = root.AddComponent<AdmobManager>();
                admob->InterstitialAdUnitId = settings.admobInterstitialUnit;
                admob->_interstitialNormalAdUnitId = settings.admobInterstitialNormalUnit;
                admob->_rewardedAdUnitId = settings.admobRewardedUnit;
                // Each pair holds a child's name and the address of the AdmobManager field that
                // will point to it. The loop creates the child under the root, gives its loader
                // the unit and stores the loader through that address, so adding a loader takes
                // one more pair. Both loaders share the one AdMob banner unit.
                for (auto [name, loader] : {std::pair{"CollapsibleBanner", &admob->_collapsibleLoader},
                                            std::pair{"AdmobMrec", &admob->_mrecLoader}}) {
                    auto* view = engine::GameObject::Create(name, root.transform())->AddComponent<AdmobBannerLoader>();
                    view->SetID(settings.admobBannerUnit);
                    *loader = view;
                }
                root.AddComponent<AdmobAOAManager>();

                // Built once and shared out: the loading view goes to AdsManager, the banner zone
                // to AdmobManager and the native view to NativeBannerController below. It has to
                // come before the last of these, which takes its view as soon as it is created.
                const AdsCanvasParts canvas = BuildAdsCanvas(root.transform());
                ads->_loadingAOA = canvas.loadingAOA;
                admob->_bannerZone = canvas.admobBannerZone;

                // The plugins send their messages to objects of these names.
                auto* nativeBanner =
                    engine::GameObject::Create("NativeBannerController", root.transform())->AddComponent<NativeBannerController>();
                nativeBanner->nativeBannerView = canvas.nativeBannerView;
                // No link is set on this one; only the object's name has to stay as it is.
                engine::GameObject::Create("NativeInterController", root.transform())->AddComponent<NativeInterController>();

                BuildServicePopups(root);
                root.AddComponent<NotificationHelper>();
                // Here the data comes from the notification configuration's own default, not from
                // the service settings.
                root.AddComponent<NotificationManager>()->_data = NotificationConfig::LoadDefault();
                root.AddComponent<InAppReview>();

                // Consent last: it starts the ad SDKs once everything above is awake.
                using namespace Mirq::GoogleMobileAds;
                // A static member, so it belongs to no component and is shared by the whole run.
                // It is set before the controller is added, so the list is in place whenever that
                // component first reads it.
                GoogleMobileAdsController::TestDeviceIds = settings.testDeviceIds;
                auto* consent = root.AddComponent<GoogleMobileAdsConsentController>();
                root.AddComponent<GoogleMobileAdsController>()->_consentController = consent;
            }};
}
