#pragma once

#include <optional>

#include "engine/core/Core.h"
#include "platform/ReviewService.h"

// The store's in-app review, falling back to the game's store page when it cannot run.
class InAppReview : public engine::Behaviour {
public:
    // Null once its object is gone.
    static InAppReview* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    void StartRequestReview();
    engine::Routine RequestReview();

private:
    static void OpenStorePage();

    platform::ReviewService* reviewManager = nullptr;
    std::optional<platform::ReviewInfo> playReviewInfo;
    static inline engine::Ref<InAppReview> instance_;
};
