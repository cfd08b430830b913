/*
 * Holds one shared slot per service and fills an empty one on first access with the do-nothing
 * base hook, so callers need no null test. Installing a hook replaces the slot's pointer and gives
 * up its share of the old one.
 */
#include "game/core/ServiceHooks.h"

#include <utility>

namespace {

struct Slots {
    std::shared_ptr<AdsHook> ads;
    std::shared_ptr<BannerHook> banner;
    std::shared_ptr<AnalyticsHook> analytics;
    std::shared_ptr<RemoteHook> remote;
    std::shared_ptr<ReviveHook> revive;
    std::shared_ptr<SoundHook> sound;
};

Slots& State() {
    static Slots s;
    return s;
}

template <class T>
T& Or(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return *slot;
}

}  // namespace

engine::Event<>& ReviveHook::OnRevive() {
    static engine::Event<> none;
    return none;
}

AdsHook& ServiceHooks::Ads() { return Or(State().ads); }
BannerHook& ServiceHooks::Banner() { return Or(State().banner); }
AnalyticsHook& ServiceHooks::Analytics() { return Or(State().analytics); }
RemoteHook& ServiceHooks::Remote() { return Or(State().remote); }
ReviveHook& ServiceHooks::Revive() { return Or(State().revive); }
SoundHook& ServiceHooks::Sound() { return Or(State().sound); }

void ServiceHooks::SetAds(std::shared_ptr<AdsHook> hook) { State().ads = std::move(hook); }
void ServiceHooks::SetBanner(std::shared_ptr<BannerHook> hook) { State().banner = std::move(hook); }
void ServiceHooks::SetAnalytics(std::shared_ptr<AnalyticsHook> hook) { State().analytics = std::move(hook); }
void ServiceHooks::SetRemote(std::shared_ptr<RemoteHook> hook) { State().remote = std::move(hook); }
void ServiceHooks::SetRevive(std::shared_ptr<ReviveHook> hook) { State().revive = std::move(hook); }
void ServiceHooks::SetSound(std::shared_ptr<SoundHook> hook) { State().sound = std::move(hook); }

// References obtained earlier may dangle after this, because the slots let go of their hooks.
void ServiceHooks::Reset() { State() = Slots{}; }
