#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What the Android bridge throws when a call into the app's Android side fails.
class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Store addresses and Android intents. Nothing leaves the process: each request is journalled, and the
// scenario can make it fail.
class AndroidIntents {
public:
    // Opens an address (a store page, a web page) with the system. Throws AndroidException on failure.
    static void OpenURL(const std::string& url);
    // Starts an activity for the intent action from the current activity. Throws AndroidException on
    // failure.
    static void StartActivity(const std::string& action);
};

}  // namespace platform
