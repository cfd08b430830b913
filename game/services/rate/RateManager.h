#pragma once

#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/services/rate/ReviewClient.h"

namespace ZK::Rate {

// The rating popup of the result scene: asks a paid player once for one to five stars; five lead to
// the store's review, fewer to a feedback view. Its answer also opens the interstitial gate.
class RateManager : public engine::Behaviour {
public:
    RateManager() = default;
    // A copy keeps the scene settings, not a showing.
    RateManager(const RateManager& other)
        : Behaviour(other),
          starsOn(other.starsOn),
          starRow(other.starRow),
          feedbackObj(other.feedbackObj),
          titleObject(other.titleObject),
          container(other.container),
          topPoint(other.topPoint),
          canvas(other.canvas),
          canvasGroup(other.canvasGroup),
          btnBackdrop(other.btnBackdrop),
          objSubmitGray(other.objSubmitGray),
          objSubmitGreen(other.objSubmitGreen),
          effectTime(other.effectTime),
          panelHeight(other.panelHeight) {}

    // The controller created last; null once it is destroyed.
    static RateManager* I() { return _instance.get(); }
    // Set when CheckShowRate shows the popup.
    static inline bool IsHideBannerByRate = false;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> starsOn;
    engine::Ref<engine::RectTransform> starRow;
    engine::Ref<engine::GameObject> feedbackObj;
    engine::Ref<engine::GameObject> titleObject;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnBackdrop;
    engine::Ref<engine::GameObject> objSubmitGray;
    engine::Ref<engine::GameObject> objSubmitGreen;
    float effectTime = 0.2f;

    engine::TweenSequence sequence1;
    engine::TweenSequence sequence2;
    bool showFB = false;
    float panelHeight = 852;

    bool IsShow() const { return _isShow; }
    // After the popup has closed and its interstitial has finished.
    static inline engine::Event<> OnHide;

    // Saved values, read at every access and saved at every write.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);
    static int CountCallRate();
    static void SetCountCallRate(int value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckShowRate();
    bool CanShowRating() const;
    bool ShowPopupWithLevelCondition(int currentLevel, int levelInterval);
    void ShowPopup();
    void HidePopup();
    void OnStarClick(int value);
    void ShowFeedback();
    void RateAndReview();
    void DirectlyOpen();

private:
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();
    static void OpenInterstitialGate();

    bool _isShow = false;
    std::optional<ReviewInfo> _playReviewInfo;
    engine::RoutineHandle _initReview;
    static inline engine::Ref<RateManager> _instance;
};

}  // namespace ZK::Rate
