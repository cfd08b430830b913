#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace ZK::Rate {

// A prepared request for the store's in-app review; it serves one launch.
struct ReviewInfo {
    std::string token;
};

// The answer to a request for a review flow: the request, or an error.
struct ReviewFlow {
    bool ok = false;
    ReviewInfo info;
    std::string error;
};

// The store's in-app review service and its store links. No review service is wired in this build:
// the one in place reports that nothing is available, so a review falls back to the store's page,
// and opening a page is journalled.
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
