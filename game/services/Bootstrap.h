#pragma once

#include <filesystem>

namespace engine {
class GameObject;
}

namespace fifteen::services {

struct BootstrapOptions {
    // Where analytics.jsonl is written; empty: the player's data folder (engine::Database::DefaultDataDir()).
    std::filesystem::path dataDir;
    // --remote-config: a JSON object from remote key to the value as the server holds it.
    std::filesystem::path remoteConfigFile;
    // --scenario: outcomes, latencies and callback orders of the platform stand-ins.
    std::filesystem::path scenarioFile;
    // Ad units, the attribution key, test devices; empty: config/services.json found beside the build.
    std::filesystem::path settingsFile;
};

// Creates the services object (remote configuration, analytics, attribution, ads) and keeps it for the
// run. Call once, after the Engine and the player's database exist and before the first scene loads.
engine::GameObject* Bootstrap(const BootstrapOptions& options);

// For the frame driver: call after every engine.Frame(). While a full-screen ad pauses the app no frame
// runs, so the ad's countdown and the resume are delivered from here. Does nothing when nothing is due.
void PumpDevice();

}  // namespace fifteen::services
