/*
 * Plays out consent updates and forms from the current scenario, delivering each outcome through
 * the Dispatcher after a delay. Update settles the status and whether privacy options are
 * required; the two form calls test those values and share ShowForm, which puts up a placeholder
 * and records the answer when its time is over. The privacy form can show only after a successful
 * Update, since that requirement is not stored, while the consent form may also go by a status
 * loaded from the file.
 */
#include "platform/Ump.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "platform/Dispatcher.h"
#include "platform/FullscreenAdOverlay.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

Ump& Ump::Get() {
    return engine::Engine::Get().Service<Ump>();
}

// Loads at once, so stored values replace the current ones; if the file is missing or unreadable
// they stay as they are.
void Ump::SetStoreFile(std::filesystem::path file) {
    file_ = std::move(file);
    Load();
}

void Ump::SetStored(ConsentStatus status, bool canRequestAds) {
    status_ = status;
    canRequestAds_ = canRequestAds;
    Save();
}

void Ump::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // a first start
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto root = engine::ParseJson(text.str(), &error);
    // The null default makes a missing key fail the type check instead of throwing. is_object()
    // has to come first, because value() throws on anything but an object.
    if (!root || !root->is_object() || !root->value("status", nlohmann::json()).is_number_integer() ||
        !root->value("can_request_ads", nlohmann::json()).is_boolean()) {
        engine::Log::Error("UMP: ", file_.string(), " is unreadable (", error, "); consent starts unknown");
        return;
    }
    const int status = (*root)["status"].get<int>();
    // The file holds the enum's number: 2 is Required, while 7 falls back to Unknown. Reordering
    // ConsentStatus would change the meaning of files already written.
    status_ = status >= 0 && status <= 3 ? static_cast<ConsentStatus>(status) : ConsentStatus::Unknown;
    canRequestAds_ = (*root)["can_request_ads"].get<bool>();
}

void Ump::Save() const {
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"status", static_cast<int>(status_)}, {"can_request_ads", canRequestAds_}}.dump();
    if (!out) engine::Log::Error("UMP: cannot write ", file_.string(), "; consent is kept for this run only");
}

void Ump::Update(const ConsentRequestParameters& parameters, Completion onDone) {
    Journal::Record("ump", "Update",
                    {{"underAge", parameters.TagForUnderAgeOfConsent},
                     {"debugGeographyDisabled", parameters.DebugGeographyDisabled},
                     {"testDevices", parameters.TestDeviceHashedIds}});
    const UmpScript& script = Scenario::Current().ump;
    // Only the delay is read now. The callback reads the scenario again, so the outcome follows
    // whichever one is current when it runs.
    Dispatcher::Get().Post(script.updateLatency, [this, onDone = std::move(onDone)] {
        const UmpScript& s = Scenario::Current().ump;
        if (s.update == UmpUpdate::Error) {
            Journal::Record("ump", "OnUpdateFailed");
            // A failed update changes none of the consent fields, so an answer from an earlier
            // start still counts.
            if (onDone) onDone(FormError{1, "Consent information update failed: network error."});
            return;
        }
        // An answer already obtained outlives later updates. Otherwise a required form bars ads
        // until it is answered, and no form allows them at once.
        if (status_ != ConsentStatus::Obtained) {
            status_ = s.formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
            canRequestAds_ = !s.formRequired;
        }
        privacy_ = s.privacyRequired ? PrivacyOptionsRequirementStatus::Required
                                     : PrivacyOptionsRequirementStatus::NotRequired;
        Save();
        Journal::Record("ump", "OnUpdated",
                        {{"status", ConsentStatusName(status_)}, {"canRequestAds", canRequestAds_}});
        if (onDone) onDone(std::nullopt);
    });
}

void Ump::Reset() {
    Journal::Record("ump", "Reset");
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    canRequestAds_ = false;
    Save();
}

void Ump::ShowForm(const char* kind, Completion onDone) {
    const double seconds = Scenario::Current().ump.formSeconds;
    form_ = FullscreenPlaceholder{kind, engine::Time::realtimeSinceStartup(), seconds};
    Journal::Record("ump", std::string("FormShown ") + kind, {{"seconds", seconds}});
    FullscreenAdOverlay::Ensure().Refresh();
    Dispatcher::Get().Post(seconds, [this, kind = std::string(kind), onDone = std::move(onDone)] {
        // The form comes down before onDone runs on either path, so a callback sees no form on
        // screen and can ask for the next one.
        form_.reset();
        FullscreenAdOverlay::Ensure().Refresh();
        const UmpScript& s = Scenario::Current().ump;
        if (s.formError) {
            Journal::Record("ump", "FormFailed " + kind);
            if (onDone) onDone(FormError{5, "The form could not be shown."});
            return;
        }
        status_ = ConsentStatus::Obtained;
        // Obtained means the form was answered, not that ads are allowed: a refusal leaves
        // Obtained with false here.
        canRequestAds_ = s.answerAllowsAds;
        Save();
        Journal::Record("ump", "FormAnswered " + kind, {{"canRequestAds", canRequestAds_}});
        if (onDone) onDone(std::nullopt);
    });
}

void Ump::LoadAndShowConsentFormIfRequired(Completion onDone) {
    Journal::Record("ump", "LoadAndShowConsentFormIfRequired");
    // Unknown, NotRequired and Obtained all count as success without a form.
    if (status_ != ConsentStatus::Required) {
        Dispatcher::Get().Post(0, [onDone = std::move(onDone)] {
            if (onDone) onDone(std::nullopt);
        });
        return;
    }
    ShowForm("CONSENT", std::move(onDone));
}

void Ump::ShowPrivacyOptionsForm(Completion onDone) {
    Journal::Record("ump", "ShowPrivacyOptionsForm");
    // Unlike the consent form, asking for this one when it is not required is an error. That
    // includes the time before the first successful Update, when privacy_ is still Unknown.
    if (privacy_ != PrivacyOptionsRequirementStatus::Required) {
        Dispatcher::Get().Post(0, [onDone = std::move(onDone)] {
            if (onDone) onDone(FormError{6, "The privacy options form is not required."});
        });
        return;
    }
    ShowForm("PRIVACY", std::move(onDone));
}

}  // namespace platform
