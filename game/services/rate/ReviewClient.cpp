#include "game/services/rate/ReviewClient.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/Journal.h"

namespace ZK::Rate {
namespace {

std::shared_ptr<ReviewClient>& Slot() {
    static std::shared_ptr<ReviewClient> client;
    return client;
}

}  // namespace

engine::Completion<ReviewFlow> ReviewClient::RequestReviewFlow() {
    engine::Log::Warning("Review: no in-app review service is available");
    engine::Completion<ReviewFlow> answer;
    answer.Complete({false, {}, "nothing available"});
    return answer;
}

engine::Completion<bool> ReviewClient::LaunchReviewFlow(const ReviewInfo&) {
    engine::Log::Warning("Review: no in-app review service is available");
    engine::Completion<bool> answer;
    answer.Complete(false);
    return answer;
}

void ReviewClient::OpenURL(const std::string& url) {
    engine::Log::Info("Review: open ", url);
    platform::Journal::Record("store", "OpenURL", {{"url", url}});
}

ReviewClient& ReviewClient::Current() {
    auto& client = Slot();
    if (!client) client = std::make_shared<ReviewClient>();
    return *client;
}

void ReviewClient::Set(std::shared_ptr<ReviewClient> client) {
    Slot() = std::move(client);
}

}  // namespace ZK::Rate
