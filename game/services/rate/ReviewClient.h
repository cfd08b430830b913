#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "platform/ReviewService.h"

namespace ZK::Rate {

using ReviewInfo = platform::ReviewInfo;
using ReviewFlow = platform::ReviewFlowAnswer;

// The store's in-app review service and its store links, over the platform's review service and
// intents; tests put their own in place.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual engine::Completion<ReviewFlow> RequestReviewFlow();
    // Completes with true when the review flow ran, false on an error.
    virtual engine::Completion<bool> LaunchReviewFlow(const ReviewInfo& info);
    virtual void OpenURL(const std::string& url);

    static ReviewClient& Current();
    // Null puts the one with nothing available back.
    static void Set(std::shared_ptr<ReviewClient> client);
};

}  // namespace ZK::Rate
