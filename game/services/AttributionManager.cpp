/*
 * Two events meet here: the remote configuration fetch fills the list of paid sources, and the
 * conversion data starts the classification. They may come in either order, because Classify waits
 * for isRemoteConfigReady before it reads the list. The result is saved under three keys and then
 * raised through OnAttributionDataProcessed. Once the checked flag is saved, a later run skips the
 * classification and raises the stored result again.
 */
#include "game/services/AttributionManager.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/services/AttributionData.h"
#include "engine/data/SaveStore.h"
#include "engine/data/Transaction.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/RemoteConfigControl.h"

namespace {

// A renamed key reads as its default, so changing kIsChecked would make installs that are already
// classified go through classification again.
constexpr const char* kIsUserOrganic = "AttributionManager_IsUserOrganic";
constexpr const char* kIsChecked = "AttributionManager_IsCheckedUserOrganic";
constexpr const char* kMediaSource = "AttributionManager_MediaSource";

}  // namespace

bool AttributionManager::IsUserOrganic() { return engine::SaveStore::Current().GetBool(kIsUserOrganic, true); }
void AttributionManager::SetIsUserOrganic(bool value) { engine::SaveStore::Current().SetBool(kIsUserOrganic, value); }
bool AttributionManager::IsCheckedUserOrganic() { return engine::SaveStore::Current().GetBool(kIsChecked, false); }
void AttributionManager::SetIsCheckedUserOrganic(bool value) { engine::SaveStore::Current().SetBool(kIsChecked, value); }
std::string AttributionManager::MediaSource() { return engine::SaveStore::Current().GetText(kMediaSource, "organic"); }
void AttributionManager::SetMediaSource(const std::string& value) { engine::SaveStore::Current().SetText(kMediaSource, value); }

void AttributionManager::OnEnable() {
    RemoteConfigControl::OnFetchDone.Add(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess.Add(this, &AttributionManager::ProcessConversionData);
}

void AttributionManager::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &AttributionManager::HandleRemoteConfigFetchDone);
    AppsFlyerManager::OnConversionDataSuccess.Remove(this, &AttributionManager::ProcessConversionData);
}

void AttributionManager::HandleRemoteConfigFetchDone() {
    const auto* remote = RemoteConfigControl::Instance();
    // Without a RemoteConfigControl the text is empty and so is the list; the ready flag is still
    // set, which lets a waiting Classify go on.
    ParseNonOrganicSources(remote ? remote->GetString(EnumRemoteVariable::MEDIA_SOURCE_NON_ORGANIC) : std::string());
    isRemoteConfigReady = true;
}

void AttributionManager::ParseNonOrganicSources(const std::string& text) {
    // Cleared first, so an empty or unreadable text leaves no sources from an earlier call behind.
    rawNonOrganicSources.clear();
    if (text.empty()) return;
    std::string why;
    auto sources = AttributionData::NonOrganicSources(text, why);
    if (!sources) {
        engine::Log::Error("[AttributionManager] MEDIA_SOURCE_NON_ORGANIC is not a JSON array of texts: ", why);
        return;
    }
    rawNonOrganicSources = std::move(*sources);
    if (_isDebug)
        engine::Log::Info("[AttributionManager] Non-organic media sources: ", rawNonOrganicSources.size());
}

void AttributionManager::ProcessConversionData(const std::string& conversionData) {
    if (processed_) return;
    // Set before any waiting starts, so a second event on this object is dropped even while the
    // first is still suspended in Classify.
    processed_ = true;
    if (IsCheckedUserOrganic()) {
        if (_isDebug) engine::Log::Info("[AttributionManager] User status already checked. Firing event with stored data.");
        OnAttributionDataProcessed.Raise(MediaSource(), IsUserOrganic());
        return;
    }
    StartCoroutine(Classify(conversionData));
}

// The text is taken by value because the coroutine can outlive the event's argument while it
// waits.
engine::Routine AttributionManager::Classify(std::string conversionData) {
    // RemoteConfigControl raises OnFetchDone only after a successful fetch. Until then this stays
    // suspended and nothing is saved, so the install remains unchecked.
    if (!isRemoteConfigReady) co_await engine::Wait::Until([this] { return isRemoteConfigReady; });
    std::string why;
    const auto source = AttributionData::MediaSourceOf(conversionData, why);
    if (!source) {
        // Better unclassified this run than classified wrongly for good.
        engine::Log::Error("[AttributionManager] Conversion data is not a JSON object (", why,
                           "); the install stays unclassified");
        co_return;
    }
    const std::string mediaSource = *source;
    // The match is exact and case-sensitive: with the list ["ads_a"], "ads_a" is paid, while
    // "Ads_A" and "organic" are organic. An empty list makes every source organic.
    const bool organic =
        std::find(rawNonOrganicSources.begin(), rawNonOrganicSources.end(), mediaSource) == rawNonOrganicSources.end();
    {
        // All three land together, so a crash cannot leave the install marked checked with no result.
        engine::Transaction saving;
        SetMediaSource(mediaSource);
        SetIsUserOrganic(organic);
        SetIsCheckedUserOrganic(true);
        saving.Commit();
    }
    if (_isDebug)
        engine::Log::Info("[AttributionManager] Attribution data processed and saved. MediaSource: ", engine::Quote(MediaSource()),
                          ", IsOrganic: ", IsUserOrganic() ? "True" : "False");
    OnAttributionDataProcessed.Raise(MediaSource(), IsUserOrganic());
}
