#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace platform {

// Who hears the SDK's conversion callbacks; each is dropped when owner is gone.
struct ConversionReceiver {
    std::function<void(const std::string& data)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& data)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
    const engine::Object* owner = nullptr;
};

struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

// Install attribution: start, conversion data (JSON text with "media_source" for a paid install),
// the install's id, in-app events and ad revenue.
class Attribution {
public:
    static Attribution& Get();

    void InitSDK(std::string_view devKey, std::string_view appId, ConversionReceiver receiver);
    // Sends the scripted conversion callbacks later.
    void StartSDK();
    bool started() const { return started_; }
    std::string GetAppsFlyerId() const;
    void SendEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& values = {});
    void LogAdRevenue(const AdRevenueData& data, const std::vector<std::pair<std::string, std::string>>& additional);
    // The SDK's own log.
    void AFLog(std::string_view tag, std::string_view text);

private:
    std::string ConversionData() const;

    ConversionReceiver receiver_;
    bool initialised_ = false;
    bool started_ = false;
};

}  // namespace platform
