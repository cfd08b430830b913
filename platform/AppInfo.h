#pragma once

#include <string>

namespace platform {

// The app's version and identifier as the phone reports them: from the settings, with the version
// overridable by the scenario.
class AppInfo {
public:
    static std::string Version();
    static std::string Identifier();
    static void Set(std::string identifier, std::string version);
};

}  // namespace platform
