/*
 * Passes review requests on to the platform's review service and store links to its intents. The
 * client in use sits in one shared slot, which Current fills on demand and Set replaces.
 */
#include "game/services/rate/ReviewClient.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/AndroidIntents.h"

namespace ZK::Rate {
namespace {

std::shared_ptr<ReviewClient>& Slot() {
    static std::shared_ptr<ReviewClient> client;
    return client;
}

}  // namespace

engine::Completion<ReviewFlow> ReviewClient::RequestReviewFlow() {
    return platform::ReviewService::Get().RequestReviewFlow();
}

engine::Completion<bool> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    return platform::ReviewService::Get().LaunchReviewFlow(info);
}

// A failure ends in the log, so the caller cannot tell whether the page opened.
void ReviewClient::OpenURL(const std::string& url) {
    engine::Log::Info("Review: open ", url);
    try {
        platform::AndroidIntents::OpenURL(url);
    } catch (const std::exception& e) {
        engine::Log::Error("Review: the store page could not be opened: ", e.what());
    }
}

// The slot is filled at the first call and again after Set(nullptr). The slot owns the client, so
// don't keep the reference across a call to Set.
ReviewClient& ReviewClient::Current() {
    auto& client = Slot();
    if (!client) client = std::make_shared<ReviewClient>();
    return *client;
}

void ReviewClient::Set(std::shared_ptr<ReviewClient> client) {
    Slot() = std::move(client);
}

}  // namespace ZK::Rate
