/*
 * Stands in for the attribution SDK by journalling each call and playing back scripted conversion
 * results. InitSDK has to come before StartSDK, which queues success or failure callbacks on the
 * Dispatcher. Those callbacks reach the game through the stored receiver, while events and ad
 * revenue end in the journal.
 */
#include "platform/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {

Attribution& Attribution::Get() { return engine::Engine::Get().Service<Attribution>(); }

void Attribution::InitSDK(std::string_view devKey, std::string_view appId, ConversionReceiver receiver) {
    // The key itself is masked by the journal.
    Journal::Record("attribution", "InitSDK", {{"devKey", devKey}, {"appId", appId}});
    // Queued callbacks look up receiver_ when they run, so a second InitSDK redirects those still
    // waiting; their owner, however, was fixed when they were posted.
    receiver_ = std::move(receiver);
    initialised_ = true;
}

void Attribution::StartSDK() {
    Journal::Record("attribution", "StartSDK");
    // Returns before started_ is set, so a later InitSDK followed by StartSDK still works.
    if (!initialised_) {
        engine::Log::Error("Attribution SDK: started before it was initialised; nothing is sent");
        return;
    }
    if (started_) return;
    started_ = true;
    const AttributionScript script = Scenario::Current().attribution;
    if (script.outcome == ConversionOutcome::None) return;
    for (int i = 0; i < script.callbacks; ++i) {
        // Repeats are spaced half a second apart: latency 2 with 3 callbacks gives 2, 2.5 and 3
        // seconds.
        const double at = script.latency + i * 0.5;
        if (script.outcome == ConversionOutcome::Success) {
            // The data is built here and captured, so each callback delivers what the scenario
            // said at start, even if it changes before the pump.
            Dispatcher::Get().Post(at, [this, data = ConversionData()] {
                Journal::Record("attribution", "onConversionDataSuccess", {{"data", data}});
                if (receiver_.onConversionDataSuccess) receiver_.onConversionDataSuccess(data);
            }, receiver_.owner);
        } else {
            Dispatcher::Get().Post(at, [this, error = script.failureMessage] {
                Journal::Record("attribution", "onConversionDataFail", {{"error", error}});
                if (receiver_.onConversionDataFail) receiver_.onConversionDataFail(error);
            }, receiver_.owner);
        }
    }
}

std::string Attribution::ConversionData() const {
    const AttributionScript& script = Scenario::Current().attribution;
    // Scripted raw text is passed on unparsed, so a scenario can deliver data that is not valid
    // JSON.
    if (script.rawConversionData) return *script.rawConversionData;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["af_status"] = script.mediaSource ? "Non-organic" : "Organic";
    // The key is left out for an organic install rather than written as null, so a reader has to
    // test for its presence.
    if (script.mediaSource) data["media_source"] = *script.mediaSource;
    data["is_first_launch"] = script.firstLaunch;
    return engine::DumpJson(data);
}

std::string Attribution::GetAppsFlyerId() const { return Scenario::Current().attribution.attributionId; }

void Attribution::SendEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& values) {
    nlohmann::ordered_json v = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : values) v[key] = value;
    Journal::Record("attribution", "SendEvent", {{"name", name}, {"values", v}});
}

void Attribution::LogAdRevenue(const AdRevenueData& data,
                               const std::vector<std::pair<std::string, std::string>>& additional) {
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    for (const auto& [key, value] : additional) extra[key] = value;
    Journal::Record("attribution", "LogAdRevenue",
                    {{"monetizationNetwork", data.monetizationNetwork},
                     {"mediationNetwork", data.mediationNetwork},
                     {"currency", data.currencyIso4217Code},
                     {"revenue", data.eventRevenue},
                     {"additional", extra}});
}

void Attribution::AFLog(std::string_view tag, std::string_view text) {
    Journal::Record("attribution", "AFLog", {{"tag", tag}, {"text", text}});
}

}  // namespace platform
