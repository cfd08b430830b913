#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

// The core flow reaches the publisher services, the shell's revive offer and the managers that come
// with later parts only through these small interfaces. Their owners install implementations at
// start-up; until then every slot holds a stand-in that does nothing and has nothing available.

// AdsManager, as the core flow calls it.
class AdsHook {
public:
    virtual ~AdsHook() = default;
    virtual void ShowAOA(bool /*isFirstTime*/) {}
    virtual void HideMRec() {}
};

// MrecBannerController: the bottom ad zone.
class BannerHook {
public:
    virtual ~BannerHook() = default;
    virtual void ShowBanner() {}
    virtual void ShowSmallBanner() {}
    virtual void HideBanner() {}
    // Pixels up from the screen's bottom edge that the zone covers while a level is played (the native
    // strip alone); 0 in every other mode and when no ads run.
    virtual float PlayCoveredTop() { return 0; }
};

// AnalyticsManager.LogEvent with one parameter.
class AnalyticsHook {
public:
    virtual ~AnalyticsHook() = default;
    virtual void LogEvent(const std::string& /*eventName*/, const std::string& /*paramName*/,
                          const std::string& /*paramValue*/) {}
};

// RemoteConfigControl.GetValue, read in the type the caller takes; nullopt when the key has no
// readable value of that type (the caller then uses its own default).
class RemoteHook {
public:
    virtual ~RemoteHook() = default;
    virtual std::optional<bool> GetBool(std::string_view /*key*/) { return std::nullopt; }
    virtual std::optional<std::string> GetString(std::string_view /*key*/) { return std::nullopt; }
};

// UIButtonRevive: the revive offer of the current scene.
class ReviveHook {
public:
    virtual ~ReviveHook() = default;
    // True when the scene has an offer (UIButtonRevive.I finds one).
    virtual bool Exists() { return false; }
    virtual void Show() {}
    // UIButtonRevive.OnRevive.
    virtual engine::Event<>& OnRevive();
};

// MyLib.SoundManager, as the round flow calls it; it acts only when its manager exists.
class SoundHook {
public:
    virtual ~SoundHook() = default;
    virtual void StopMusic() {}
    virtual void StopFX() {}
};

class ServiceHooks {
public:
    static AdsHook& Ads();
    static BannerHook& Banner();
    static AnalyticsHook& Analytics();
    static RemoteHook& Remote();
    static ReviveHook& Revive();
    static SoundHook& Sound();

    // Null puts the stand-in back.
    static void SetAds(std::shared_ptr<AdsHook> hook);
    static void SetBanner(std::shared_ptr<BannerHook> hook);
    static void SetAnalytics(std::shared_ptr<AnalyticsHook> hook);
    static void SetRemote(std::shared_ptr<RemoteHook> hook);
    static void SetRevive(std::shared_ptr<ReviveHook> hook);
    static void SetSound(std::shared_ptr<SoundHook> hook);

    // Every slot back to its stand-in (tests, shutdown).
    static void Reset();
};
