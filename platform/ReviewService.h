#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace platform {

// A prepared request for the store's in-app review; it serves one launch.
struct ReviewInfo {
    std::string token;
};

// The answer to a request for a review flow: the prepared request, or an error.
struct ReviewFlowAnswer {
    bool ok = false;
    ReviewInfo info;
    std::string error;
};

// The store's in-app review: a request and a launch, each answering after the scenario's latency.
// A review information serves one launch; a second launch with it fails. Journalled as "review".
class ReviewService {
public:
    static ReviewService& Get();

    engine::Completion<ReviewFlowAnswer> RequestReviewFlow();
    // Completes with true when the review flow ran, false on an error.
    engine::Completion<bool> LaunchReviewFlow(const ReviewInfo& info);

private:
    int nextToken_ = 1;
    std::vector<std::string> unused_;
};

}  // namespace platform
