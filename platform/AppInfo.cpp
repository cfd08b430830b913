/*
 * Keeps the app's identifier and version in one engine service, which Set replaces as a whole.
 */
#include "platform/AppInfo.h"

#include <utility>

#include "engine/core/Engine.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

struct AppValues {
    std::string identifier;
    std::string version;
};

AppValues& Values() { return engine::Engine::Get().Service<AppValues>(); }

}  // namespace

std::string AppInfo::Version() {
    // Read on each call, so a scenario override applies without another Set; the identifier has no
    // such override.
    const auto& override = Scenario::Current().app.version;
    return override ? *override : Values().version;
}

std::string AppInfo::Identifier() { return Values().identifier; }

void AppInfo::Set(std::string identifier, std::string version) {
    Values() = {std::move(identifier), std::move(version)};
}

}  // namespace platform
