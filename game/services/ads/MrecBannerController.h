#pragma once

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

// The bottom ad zone: one ad at a time, the medium rectangle on a remote rotation with the native
// banner, or the native banner alone during play, or nothing.
class MrecBannerController : public engine::Behaviour {
public:
    static MrecBannerController* I() { return instance_.get(); }

    // Scene references.
    engine::Ref<engine::GameObject> _mrecBannerZone;
    engine::Ref<engine::RectTransform> _nativeBannerRect;
    engine::Ref<engine::RectTransform> _canvasRect;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowBanner();
    void ShowSmallBanner();
    void HideBanner();
    void CloseMrecBanner();

    bool IsShow() const { return _isShow; }
    bool IsMrecInZone() const;
    // Set by ShowSmallBanner (the native strip alone, while a level is played), cleared by ShowBanner and
    // HideBanner.
    bool IsPlayMode() const { return _isPlayMode; }
    // How far up from the screen's bottom edge, in pixels, the zone's ad covers the screen now; 0 when
    // the zone is empty.
    float CoveredTop() const;
    // The same, in play mode only; 0 otherwise, so the lobby's rotation never moves a level's view.
    float PlayCoveredTop() const { return _isPlayMode ? CoveredTop() : 0.f; }
    // While the zone holds either ad, the top of the room it keeps for the taller one (the native
    // strip's rectangle), so what stands above it stays put as the rotation swaps them; 0 when empty.
    float ReservedTop() const;

private:
    engine::Routine Rotation();
    engine::Routine AutoClose(double seconds);
    void SizeNativeBannerRect();
    static void ShowNative();
    static void HideNative();

    bool _isShow = false;
    bool _isPlayMode = false;
    bool _wasActivated = false;
    engine::RoutineHandle _autoClose;

    static inline engine::Ref<MrecBannerController> instance_;
};
