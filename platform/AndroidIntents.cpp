/*
 * Turns each request to open an address or start an activity into a journal entry; when the
 * current scenario marks it as failing, the entry gets a failure name and an AndroidException
 * follows.
 */
#include "platform/AndroidIntents.h"

#include <algorithm>

#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

void AndroidIntents::OpenURL(const std::string& url) {
    if (Scenario::Current().intents.failUrls) {
        Journal::Record("store", "OpenURLFailed", {{"url", url}});
        throw AndroidException("No Activity found to handle " + url);
    }
    Journal::Record("store", "OpenURL", {{"url", url}});
}

void AndroidIntents::StartActivity(const std::string& action) {
    const auto& failing = Scenario::Current().intents.failingActions;
    // Actions are compared as exact, case-sensitive text, and an empty list lets each one through.
    if (std::find(failing.begin(), failing.end(), action) != failing.end()) {
        Journal::Record("android", "StartActivityFailed", {{"action", action}});
        throw AndroidException("android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" +
                               action + " }");
    }
    Journal::Record("android", "StartActivity", {{"action", action}});
}

}  // namespace platform
