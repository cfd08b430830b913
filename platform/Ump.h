#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FullscreenPlaceholder.h"

namespace platform {

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    bool DebugGeographyDisabled = true;
    std::vector<std::string> TestDeviceHashedIds;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
const char* ConsentStatusName(ConsentStatus status);

// Google's user-messaging platform: the consent information (kept in the data directory across runs),
// its update, the consent form and the privacy-options form. Outcomes come from the scenario's "ump"
// section; a form stays up for its scripted real seconds (drawn as a modal on the desktop).
class Ump {
public:
    using Completion = std::function<void(std::optional<FormError>)>;

    static Ump& Get();

    // Where the consent is kept; without a file it lives for the run only.
    void SetStoreFile(std::filesystem::path file);
    // Consent from an earlier start, as a test sets it.
    void SetStored(ConsentStatus status, bool canRequestAds);

    void Update(const ConsentRequestParameters& parameters, Completion onDone);
    bool CanRequestAds() const { return canRequestAds_; }
    ConsentStatus GetConsentStatus() const { return status_; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const { return privacy_; }
    void Reset();

    void LoadAndShowConsentFormIfRequired(Completion onDone);
    void ShowPrivacyOptionsForm(Completion onDone);

    // The form on screen, if any ("CONSENT" or "PRIVACY").
    const std::optional<FullscreenPlaceholder>& form() const { return form_; }

private:
    void Load();
    void Save() const;
    void ShowForm(const char* kind, Completion onDone);

    std::filesystem::path file_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    bool canRequestAds_ = false;
    std::optional<FullscreenPlaceholder> form_;
};

}  // namespace platform
