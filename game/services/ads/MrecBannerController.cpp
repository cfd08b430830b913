/*
 * Decides which ad holds the bottom zone and reports how much of the screen it covers. ShowBanner
 * starts a rotation that puts up the medium rectangle when one is loaded and falls back to the
 * native banner, while ShowSmallBanner asks for the native banner and marks play mode. AdsManager
 * supplies the rectangle's ad unit, load state and size, MaxSdk shows and hides it, and
 * NativeBannerController handles the other ad. The backdrop's active flag doubles as the record
 * that the rectangle is in the zone.
 */
#include "game/services/ads/MrecBannerController.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "game/services/AdsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ads/NativeBannerAdView.h"
#include "game/services/ads/NativeBannerController.h"
#include "platform/MaxSdk.h"

namespace {

bool IsRemoveAds() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRemoveAds();
}

void ShowMrecAtBottom() {
    AdsManager* ads = AdsManager::Instance();
    const std::string unit = ads ? ads->MrecAdUnitId() : std::string();
    // Without a manager or an ad unit there is nothing to address, so the SDK is left alone.
    if (unit.empty()) return;
    auto& max = platform::MaxSdk::Get();
    max.UpdateMRecPosition(unit, platform::AdPosition::BottomCenter);
    max.ShowMRec(unit);
}

void HideMrec() {
    AdsManager* ads = AdsManager::Instance();
    const std::string unit = ads ? ads->MrecAdUnitId() : std::string();
    if (!unit.empty()) platform::MaxSdk::Get().HideMRec(unit);
}

}  // namespace

void MrecBannerController::Awake() {
    instance_ = this;
}

void MrecBannerController::OnDestroy() {
    // A newer controller may have taken over the instance in its Awake, and that one must stay
    // registered.
    if (instance_ == this) instance_.Reset();
}

void MrecBannerController::OnEnable() {
    if (_wasActivated) return;
    _wasActivated = true;
    SizeNativeBannerRect();
}

// As tall as the medium rectangle plus 150 canvas units, on the bottom edge.
void MrecBannerController::SizeNativeBannerRect() {
    engine::RectTransform* rect = _nativeBannerRect.get();
    engine::RectTransform* canvas = _canvasRect.get();
    AdsManager* ads = AdsManager::Instance();
    if (!rect || !canvas || !ads || engine::Screen::height() <= 0) return;
    // Converts the ad's pixel height to canvas units. With a 1920-unit canvas on a 1920-pixel
    // screen the factor is 1, and a 900 x 750 pixel ad gives a height of 750 + 150 = 900.
    const float unitsPerPixel = canvas->height() / static_cast<float>(engine::Screen::height());
    const float h = ads->GetMRecPixelSize().y;
    const float height = h * unitsPerPixel + 150;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    // The pivot is in the middle, so half the height (450 in that case) keeps the lower edge at
    // the bottom.
    rect->SetAnchoredPositionY(height / 2);
    // The medium rectangle's backdrop: a little larger than the ad at this screen's density.
    if (engine::GameObject* zone = _mrecBannerZone.get())
        if (auto* box = zone->GetComponent<engine::RectTransform>())
            box->SetSizeDelta(ads->GetMRecPixelSize() * unitsPerPixel + engine::Vector2{60, 60});
}

void MrecBannerController::ShowNative() {
    if (NativeBannerController* native = NativeBannerController::Instance()) native->ShowNativeBanner();
}

void MrecBannerController::HideNative() {
    if (NativeBannerController* native = NativeBannerController::Instance()) native->HideNativeBanner();
}

bool MrecBannerController::IsMrecInZone() const {
    const engine::GameObject* zone = _mrecBannerZone.get();
    return zone && zone->activeSelf();
}

float MrecBannerController::CoveredTop() const {
    // The rectangle's backdrop is measured rather than the ad itself, so its margin counts as
    // covered.
    if (IsMrecInZone()) return _mrecBannerZone->GetComponent<engine::RectTransform>()->screenRect().yMax();
    const NativeBannerController* native = NativeBannerController::Instance();
    const NativeBannerAdView* view = native ? native->nativeBannerView.get() : nullptr;
    const engine::RectTransform* rect = _nativeBannerRect.get();
    const engine::GameObject* strip = view ? view->_desktopStrip.get() : nullptr;
    // The native banner counts when its view is active and its strip, if there is one, is on. With
    // the remote switch off the strip is hidden and the result is 0.
    if (view && view->gameObject()->activeInHierarchy() && (!strip || strip->activeSelf()) && rect)
        return rect->screenRect().yMax();
    return 0;
}

float MrecBannerController::ReservedTop() const {
    const float covered = CoveredTop();
    const engine::RectTransform* rect = _nativeBannerRect.get();
    // With a backdrop reaching 810 pixels and a native rectangle reaching 900, both ads give 900,
    // so the layout above does not jump. An empty zone still gives 0.
    return covered > 0 && rect ? std::max(covered, rect->screenRect().yMax()) : covered;
}

void MrecBannerController::ShowBanner() {
    // Cleared before the remove-ads check, so play mode ends even for players who see no ads.
    _isPlayMode = false;
    if (IsRemoveAds()) return;
    _isShow = true;
    // Also cancels a pending auto-close.
    StopAllCoroutines();
    const bool organic = AttributionManager::IsUserOrganic();
    // Organic and paid users have separate switches, both on by default; with the switch off the
    // native banner is shown without a rotation.
    if (!remote::Bool(organic ? EnumRemoteVariable::mrec_banner_on_off_user_organic
                              : EnumRemoteVariable::mrec_banner_on_off_user_paid,
                      true)) {
        ShowNative();
        return;
    }
    StartCoroutine(Rotation());
}

// Checks once per refresh period and changes nothing while AdsManager reports the rectangle as
// shown. With the defaults, a rectangle shown at 0 s closes at 10 s and the native banner fills
// the zone until the check at 30 s.
engine::Routine MrecBannerController::Rotation() {
    for (;;) {
        AdsManager* ads = AdsManager::Instance();
        if (ads && !ads->IsMrecShow()) {
            if (ads->IsMrecLoaded()) {
                ShowMrecAtBottom();
                if (engine::GameObject* zone = _mrecBannerZone.get()) zone->SetActive(true);
                HideNative();
                // One auto-close at a time, so the rectangle stays its configured time.
                if (!_autoClose.running()) {
                    const auto seconds = remote::Long(EnumRemoteVariable::time_auto_close_mrec_banner, 10);
                    // A negative remote value is raised to 0, which closes the rectangle without a
                    // wait.
                    _autoClose =
                        StartCoroutine(AutoClose(static_cast<double>(std::max<std::int64_t>(0, seconds))));
                }
            } else {
                // The load is only requested here; its result is picked up at a later check, and
                // the native banner fills the zone until then.
                ads->LoadMREC();
                CloseMrecBanner();
            }
        }
        co_await engine::Wait::RealSeconds(remote::Period(EnumRemoteVariable::time_refresh_mrec_banner, 30));
    }
}

engine::Routine MrecBannerController::AutoClose(double seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    CloseMrecBanner();
}

void MrecBannerController::ShowSmallBanner() {
    // With ads removed it returns before touching the flags, so IsShow and IsPlayMode keep their
    // values.
    if (IsRemoveAds()) return;
    _isShow = true;
    _isPlayMode = true;
    ShowNative();
}

void MrecBannerController::HideBanner() {
    _isShow = false;
    _isPlayMode = false;
    // Stopped before hiding, or the rotation could bring an ad back later.
    StopAllCoroutines();
    HideMrec();
    if (engine::GameObject* zone = _mrecBannerZone.get()) zone->SetActive(false);
    HideNative();
}

// Leaves the rotation running, so a later check can show the rectangle again.
void MrecBannerController::CloseMrecBanner() {
    HideMrec();
    if (engine::GameObject* zone = _mrecBannerZone.get()) zone->SetActive(false);
    ShowNative();
}
