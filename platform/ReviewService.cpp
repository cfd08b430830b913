/*
 * Plays the store's review flow with single-use tokens. A successful request issues a token and
 * remembers it as unused; a launch must present such a token and uses it up. Both calls settle
 * their outcome at once and deliver it through the dispatcher after the scripted latency.
 */
#include "platform/ReviewService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

ReviewService& ReviewService::Get() { return engine::Engine::Get().Service<ReviewService>(); }

engine::Completion<ReviewFlowAnswer> ReviewService::RequestReviewFlow() {
    Journal::Record("review", "RequestReviewFlow");
    const ReviewScript& script = Scenario::Current().review;
    engine::Completion<ReviewFlowAnswer> answer;
    const bool ok = script.request == ReviewOutcome::Success;
    // Only a successful request takes a number, so the first success gives "review-1" whatever
    // failed before it.
    const std::string token = ok ? "review-" + std::to_string(nextToken_++) : std::string();
    if (ok) unused_.push_back(token);
    Dispatcher::Get().Post(script.requestLatency, [answer, ok, token]() mutable {
        Journal::Record("review", ok ? "RequestReviewFlowSucceeded" : "RequestReviewFlowFailed");
        answer.Complete(ok ? ReviewFlowAnswer{true, {token}, ""} : ReviewFlowAnswer{false, {}, "Review service unavailable"});
    });
    return answer;
}

engine::Completion<bool> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    Journal::Record("review", "LaunchReviewFlow");
    const ReviewScript& script = Scenario::Current().review;
    const auto it = std::find(unused_.begin(), unused_.end(), info.token);
    const bool fresh = !info.token.empty() && it != unused_.end();
    // The token is spent before the scripted outcome is looked at, so after a failed launch the
    // caller must request a new one. The empty token of a failed request never counts as fresh.
    if (fresh) unused_.erase(it);
    const bool ok = fresh && script.launch == ReviewOutcome::Success;
    engine::Completion<bool> answer;
    Dispatcher::Get().Post(script.launchLatency, [answer, ok, fresh]() mutable {
        Journal::Record("review", ok ? "LaunchReviewFlowSucceeded" : "LaunchReviewFlowFailed",
                        fresh ? nlohmann::ordered_json::object() : nlohmann::ordered_json{{"error", "the review information was used already"}});
        answer.Complete(ok);
    });
    return answer;
}

}  // namespace platform
