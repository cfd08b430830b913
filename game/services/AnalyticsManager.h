#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "platform/Analytics.h"

// The one door to Firebase Analytics. Every SDK call is guarded: a failure is logged and the game goes on.
class AnalyticsManager : public engine::Behaviour {
public:
    static AnalyticsManager* Instance() { return instance_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    void SetUserproperties(const std::string& name, const std::string& value);
    void LogLevelStartEvent(int level);
    void LogLevelStartNoParamEvent();
    void LogLevelCompleteEvent(int level);
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(int level);
    void LogLevelFailEvent(int level, int failCount);
    void LogLevelFailNoParamEvent();
    void LogEarnVirtualCurrencyEvent(const std::string& currencyName, long long value, const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& currencyName, long long value, const std::string& itemName);
    void LogEventCheckPoint(const std::string& checkPoint);

    // The user properties "level", "retent_type" and "days_played", once a run when Firebase is ready.
    void SetUserPropertiesOnStart();

    // Whole calendar days from one local date to another (0 on the same date, or when `to` is earlier).
    static int CalendarDaysBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to);

private:
    void Send(const std::string& eventName, const std::vector<platform::AnalyticsParameter>& parameters);
    void RecordLevelReached(const std::string& levelText);

    static inline engine::Ref<AnalyticsManager> instance_;
};
