#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/rate/RateManager.h"

// The result scene: pays coins for a win, offers retry or moving on after a loss, and a second
// reward when the round has just ended. Every choice goes through an ad, then back to play.
class ResultScreenControl : public engine::Behaviour {
public:
    ResultScreenControl() = default;
    // A copy keeps the scene settings, not a choice in progress.
    ResultScreenControl(const ResultScreenControl& other)
        : Behaviour(other),
          rateZK(other.rateZK),
          _panelWin(other._panelWin),
          _panelLose(other._panelLose),
          _panelReward(other._panelReward),
          _objectWin(other._objectWin),
          _objectLose(other._objectLose),
          _objectReward(other._objectReward),
          _loseLevelNotPass(other._loseLevelNotPass),
          _loseLevelPass(other._loseLevelPass),
          _panelsGroup(other._panelsGroup) {}

    static constexpr std::int64_t kCoinDefault = 1000;
    static constexpr std::int64_t kCoinMore = 3000;

    // Set in the scene.
    engine::Ref<ZK::Rate::RateManager> rateZK;
    engine::Ref<engine::GameObject> _panelWin;
    engine::Ref<engine::GameObject> _panelLose;
    engine::Ref<engine::GameObject> _panelReward;
    engine::Ref<engine::GameObject> _objectWin;
    engine::Ref<engine::GameObject> _objectLose;
    engine::Ref<engine::GameObject> _objectReward;
    engine::Ref<engine::GameObject> _loseLevelNotPass;
    engine::Ref<engine::GameObject> _loseLevelPass;
    // Above the three panels: unpressable from a press until its ad has been dealt with.
    engine::Ref<engine::CanvasGroup> _panelsGroup;

    void Start() override;
    void Update() override;

    void ClaimRewardWin_OnClick();
    void ClaimX3Win_OnClick();
    void Retry_OnClick();
    void RetryReward_OnClick();
    void Next_OnClick();
    void LoseIt_OnClick();
    void ClaimRewardFinal_OnClick();
    void ClaimX3Final_OnClick();

    // Opens the round-end panel when a round has just ended; true when it did.
    bool ShowReward();
    void HideAllUI();

    // A press is waiting for its ad.
    bool IsChoosing() const { return _choosing; }

private:
    enum class AdWait { None, Interstitial, Rewarded };

    bool BeginChoice(bool clickSound);
    void EndChoice();
    void AfterInterstitial(const std::string& placement, std::function<void()> action);
    void AfterReward(const std::string& placement, std::function<void()> action);
    // Runs a choice's action once its ad is done, unless a later press has taken over.
    void Act(std::uint64_t choice, const std::string& placement, const std::function<void()>& action);
    void AddCoins(std::int64_t amount);
    void GoOn();
    void LoadGame();

    bool _choosing = false;
    bool _leaving = false;
    AdWait _adWait = AdWait::None;
    std::uint64_t _choice = 0;
};
