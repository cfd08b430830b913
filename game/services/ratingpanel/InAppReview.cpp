/*
 * Runs the store's review in two awaited steps, first preparing it and then launching it. If
 * either step fails, the store page is opened instead. The object registers itself on waking, and
 * the coroutine runs on it, not on the caller.
 */
#include "game/services/ratingpanel/InAppReview.h"

#include "engine/core/Log.h"
#include "platform/AndroidIntents.h"
#include "platform/AppInfo.h"

void InAppReview::Awake() { instance_ = this; }

void InAppReview::OnDestroy() {
    // The object that woke last holds the slot, so an older one being destroyed must not clear it
    // for its successor.
    if (instance_.id() == id()) instance_.Reset();
}

void InAppReview::StartRequestReview() { StartCoroutine(RequestReview()); }

engine::Routine InAppReview::RequestReview() {
    reviewManager = &platform::ReviewService::Get();
    const engine::Completion<platform::ReviewFlowAnswer> request = reviewManager->RequestReviewFlow();
    const platform::ReviewFlowAnswer flow = co_await request;
    if (!flow.ok) {
        engine::Log::Warning("InAppReview: the review could not be prepared: ", flow.error);
        OpenStorePage();
        co_return;
    }
    playReviewInfo = flow.info;
    const engine::Completion<bool> launch = reviewManager->LaunchReviewFlow(*playReviewInfo);
    const bool ok = co_await launch;
    // The info serves one launch, failed or not; the next request fetches its own.
    playReviewInfo.reset();
    if (!ok) {
        engine::Log::Warning("InAppReview: the review could not be launched");
        OpenStorePage();
    }
}

void InAppReview::OpenStorePage() {
    try {
        platform::AndroidIntents::OpenURL("market://details?id=" + platform::AppInfo::Identifier());
    } catch (const std::exception& e) {
        engine::Log::Error("InAppReview: the store page could not be opened: ", e.what());
    }
}
