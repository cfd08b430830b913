#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Identifiers and keys of the publisher services, read from config/services.json. Every value is
// registered as a secret when read, so it never reaches a log or the journal in clear.
struct ServiceSettings {
    std::string appIdentifier;           // the app's package name
    std::string appVersion;              // "1.2.0"
    std::string maxInterstitialUnit;
    std::string maxRewardedUnit;
    std::string maxBannerUnit;
    std::string admobInterstitialUnit;
    std::string admobInterstitialNormalUnit;
    std::string admobRewardedUnit;
    std::string admobBannerUnit;
    std::string attributionDevKey;
    std::string attributionAppId;
    std::vector<std::string> testDeviceIds;
    // Built-in defaults of the remote keys that hold ad units (MAX_MREC_AD_UNIT_ID, OPEN_AD_UNIT_ID...).
    std::map<std::string, std::string> remoteUnitDefaults;

    // Missing members stay empty; ill-typed ones are logged and stay empty.
    static ServiceSettings FromJson(const nlohmann::json& root);
    // nullopt (logged) when the file cannot be read or is not a JSON object.
    static std::optional<ServiceSettings> LoadFile(const std::filesystem::path& file);
    // config/services.json: $FIFTEEN_CONFIG_DIR, then up from the working folder and the executable.
    static std::optional<std::filesystem::path> FindDefaultFile();

    // Registers every identifier and key as a secret.
    void RegisterSecrets() const;
    // Warns about each empty identifier and what it switches off; true when all are set.
    bool Check() const;
};
