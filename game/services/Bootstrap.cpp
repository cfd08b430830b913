/*
 * Starts the services in a fixed order: output files and platform inputs first, then the settings,
 * the services object, the hooks and the lifecycle. The object made is remembered in a static
 * reference, so a repeated call returns it and ignores the new options.
 */
#include "game/services/Bootstrap.h"

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/ServiceHooksInstaller.h"
#include "game/services/ServiceSettings.h"
#include "platform/Analytics.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Lifecycle.h"
#include "platform/Ump.h"
#include "platform/RemoteConfig.h"
#include "platform/Scenario.h"

namespace fifteen::services {
namespace {

// A requested path is used as given; if it fails to load, the default file is not tried instead.
// Each failure returns default-constructed settings, so startup goes on without ads.
ServiceSettings LoadSettings(const std::filesystem::path& requested) {
    std::optional<std::filesystem::path> file = requested;
    if (requested.empty()) file = ServiceSettings::FindDefaultFile();
    if (!file) {
        engine::Log::Error("Services settings: config/services.json not found; every ad format is off");
        return {};
    }
    if (auto settings = ServiceSettings::LoadFile(*file)) return *settings;
    engine::Log::Error("Services settings: every ad format is off");
    return {};
}

}  // namespace

engine::GameObject* Bootstrap(const BootstrapOptions& options) {
    static engine::Ref<engine::GameObject> made;
    if (engine::GameObject* existing = made.get()) {
        engine::Log::Warning("Services: already started; the running services object is kept");
        return existing;
    }
    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::Database::DefaultDataDir() : options.dataDir;
    // The journal, scenario, remote values, analytics and consent files are set before the
    // services object is made, so its behaviours already find them in place when they wake.
    platform::Journal::SetOutputFile(dataDir / platform::Journal::kFileName);
    if (!options.scenarioFile.empty()) platform::Scenario::Current().LoadFile(options.scenarioFile);
    if (!options.remoteConfigFile.empty()) platform::RemoteConfig::Get().LoadServerFile(options.remoteConfigFile);
    platform::Analytics::Get().SetOutputFile(dataDir / platform::Analytics::kFileName);
    platform::Ump::Get().SetStoreFile(dataDir / "consent.json");

    const ServiceSettings settings = LoadSettings(options.settingsFile);
    settings.Check();
    engine::GameObject* services = Bootstrapper3rd::Execute(settings);
    made = services;
    ServiceHooksInstaller::Install();
    platform::Lifecycle::Start();
    return services;
}

void PumpDevice() { platform::Pump(); }

}  // namespace fifteen::services
