/*
 * Turns the services JSON file into a ServiceSettings and reports what is wrong with it. LoadFile
 * reads and parses the text, then FromJson picks out the members, logs the problems and registers
 * the secrets. A bad member costs only that member, while an unreadable file or a root that is not
 * an object gives no settings at all. Check is a separate step that the caller runs on the result.
 */
#include "game/services/ServiceSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/core/utils/ProjectFile.h"
#include "game/services/EnumRemoteVariable.h"
#include "platform/Secrets.h"

ServiceSettings ServiceSettings::FromJson(const nlohmann::json& root) {
    ServiceSettings s;
    engine::JsonReader r(root, "services.json");
    s.appIdentifier = r.String("app_identifier", "");
    s.appVersion = r.String("app_version", "");
    auto max = r.Object("max");
    s.maxInterstitialUnit = max.String("interstitial", "");
    s.maxRewardedUnit = max.String("rewarded", "");
    s.maxBannerUnit = max.String("banner", "");
    auto admob = r.Object("admob");
    s.admobInterstitialUnit = admob.String("interstitial", "");
    s.admobInterstitialNormalUnit = admob.String("interstitial_normal", "");
    s.admobRewardedUnit = admob.String("rewarded", "");
    s.admobBannerUnit = admob.String("banner", "");
    auto attribution = r.Object("attribution");
    s.attributionDevKey = attribution.String("dev_key", "");
    s.attributionAppId = attribution.String("app_id", "");
    s.testDeviceIds = r.StringArray("test_devices");
    // This section is walked by hand because its keys are not fixed here: whichever ad unit keys
    // the file names are taken.
    if (const auto it = root.find("remote_defaults"); root.is_object() && it != root.end()) {
        if (!it->is_object()) {
            engine::Log::Error("Services settings: remote_defaults should be an object; ignored");
        } else {
            for (const auto& [key, value] : it->items()) {
                // Both tests must pass: the name has to be an ad unit key and one the remote
                // variable enum knows. Other remote keys have their defaults in code and cannot be
                // changed from this file.
                if (!IsAdUnitKey(key) || !RemoteVariableFromName(key)) {
                    engine::Log::Warning("Services settings: remote_defaults.", key, " is not an ad unit key; skipped");
                } else if (!value.is_string()) {
                    // The message names the key but not its value. An ad unit key given the number
                    // 5 lands here and is left out of the map, so its built-in default stays
                    // empty.
                    engine::Log::Warning("Services settings: remote_defaults.", key, " should be a text; skipped");
                } else {
                    s.remoteUnitDefaults[key] = value.get<std::string>();
                }
            }
        }
    }
    // Logged after the last read through the reader, since problems are gathered as members are
    // read.
    for (const auto& problem : r.problems()) engine::Log::Error("Services settings: ", problem);
    // Has to come after every member is filled, because it registers the values the struct holds
    // at this moment.
    s.RegisterSecrets();
    return s;
}

std::optional<ServiceSettings> ServiceSettings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Services settings: cannot read ", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto root = engine::ParseJson(text.str(), &error);
    if (!root || !root->is_object()) {
        // A file holding [1,2] parses but is not an object, so there is no parser message and the
        // line ends without the colon and detail.
        engine::Log::Error("Services settings: ", file.string(), " is not a JSON object",
                           error.empty() ? std::string() : ": " + error);
        return std::nullopt;
    }
    return FromJson(*root);
}

std::optional<std::filesystem::path> ServiceSettings::FindDefaultFile() {
    return ProjectFile::Find(std::filesystem::path("config") / "services.json", "FIFTEEN_CONFIG_DIR");
}

// A new member holding a unit or key must be added to this list by hand; nothing registers it
// otherwise.
void ServiceSettings::RegisterSecrets() const {
    for (const auto* v : {&maxInterstitialUnit, &maxRewardedUnit, &maxBannerUnit, &admobInterstitialUnit,
                          &admobInterstitialNormalUnit, &admobRewardedUnit, &admobBannerUnit, &attributionDevKey})
        platform::Secrets::Register(*v);
    for (const auto& id : testDeviceIds) platform::Secrets::Register(id);
    for (const auto& [key, value] : remoteUnitDefaults) platform::Secrets::Register(value);
}

bool ServiceSettings::Check() const {
    bool ok = true;
    // Keeps going after an empty value, so one run reports all of the gaps instead of only the
    // first. The message carries the label and the effect, and ok can only turn false.
    auto need = [&ok](const std::string& value, const char* what, const char* effect) {
        if (!value.empty()) return;
        engine::Log::Warning("Services settings: the ", what, " is empty; ", effect);
        ok = false;
    };
    need(maxInterstitialUnit, "MAX interstitial ad unit", "interstitials are off");
    need(maxRewardedUnit, "MAX rewarded ad unit", "rewarded ads are off");
    need(maxBannerUnit, "MAX banner ad unit", "the banner is off");
    need(attributionDevKey, "attribution developer key", "install attribution is off");
    need(appIdentifier, "app identifier", "attribution starts without one");
    need(appVersion, "app version", "the update check cannot compare versions");
    return ok;
}
