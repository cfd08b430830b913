/*
 * Sends the game's events and user properties to the analytics platform and keeps the play history
 * they draw on. Events go through Send, which contains failures so that reporting cannot interrupt
 * the game. When Firebase has finished initialising, SetUserPropertiesOnStart updates the saved
 * dates and day count and publishes them with the level. That level comes from high_level, which
 * RecordLevelReached raises when a Level_Completed event passes through LogEvent.
 */
#include "game/services/AnalyticsManager.h"

#include <charconv>
#include <ctime>
#include <exception>

#include "engine/math/Saturating.h"
#include "engine/data/SaveStore.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/FirebaseInitialize.h"
#include "platform/Clock.h"
#include "platform/Secrets.h"

namespace {

// Gives the calendar date in the device's local time zone. It is held as sys_days only so that
// dates can be compared and subtracted as whole days.
std::chrono::sys_days LocalDate(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    return sys_days{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                    day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string Str(std::string_view s) { return std::string(s); }

}  // namespace

void AnalyticsManager::Awake() { instance_ = this; }

void AnalyticsManager::OnEnable() {
    FirebaseInitialize::OnInitDone.Add(this, &AnalyticsManager::SetUserPropertiesOnStart);
}

// Mirrors OnEnable, so disabling and enabling again does not leave two subscriptions that would
// each update the properties.
void AnalyticsManager::OnDisable() {
    FirebaseInitialize::OnInitDone.Remove(this, &AnalyticsManager::SetUserPropertiesOnStart);
}

void AnalyticsManager::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void AnalyticsManager::Send(const std::string& eventName, const std::vector<platform::AnalyticsParameter>& parameters) {
    // Only standard exceptions are caught; the event is then lost, not retried, and the caller
    // carries on.
    try {
        platform::Analytics::Get().LogEvent(eventName, parameters);
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics: ", eventName, " not sent: ", platform::Secrets::Mask(e.what()));
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName) { Send(eventName, {}); }

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
    Send(eventName, {{paramName, paramValue}});
    // Progress is saved even if sending failed, since Send has already dealt with the exception.
    // The names must match exactly, including case.
    if (eventName == "Level_Completed" && paramName == "Level") RecordLevelReached(paramValue);
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error) {
    std::vector<platform::AnalyticsParameter> parameters = {{"placement", placement}};
    if (!placement.empty()) parameters.push_back({"error", error});
    Send(eventName, parameters);
}

void AnalyticsManager::SetUserproperties(const std::string& name, const std::string& value) {
    engine::Log::Info("SetUserproperties:", name, "-", value);
    try {
        platform::Analytics::Get().SetUserProperty(name, value);
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics: user property ", name, " not set: ", e.what());
    }
}

void AnalyticsManager::LogLevelStartEvent(int level) { Send(Str(AnalyticsEvent::LEVEL_START), {{"level", std::to_string(level)}}); }
void AnalyticsManager::LogLevelStartNoParamEvent() { Send(Str(AnalyticsEvent::LEVEL_START), {}); }
// Leaves high_level alone; only the Level_Completed event of LogEvent raises it.
void AnalyticsManager::LogLevelCompleteEvent(int level) {
    Send(Str(AnalyticsEvent::LEVEL_COMPLETE), {{"level", std::to_string(level)}});
}
void AnalyticsManager::LogLevelCompleteNoParamEvent() { Send(Str(AnalyticsEvent::LEVEL_COMPLETE), {}); }
void AnalyticsManager::LogLevelFailEvent(int level) { Send(Str(AnalyticsEvent::LEVEL_FAIL), {{"level", std::to_string(level)}}); }
void AnalyticsManager::LogLevelFailEvent(int level, int failCount) {
    Send(Str(AnalyticsEvent::LEVEL_FAIL), {{"level", std::to_string(level)}, {"failcount", std::to_string(failCount)}});
}
void AnalyticsManager::LogLevelFailNoParamEvent() { Send(Str(AnalyticsEvent::LEVEL_FAIL), {}); }

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& currencyName, long long value,
                                                   const std::string& source) {
    Send(Str(AnalyticsEvent::EARN_VIRTUAL_CURRENCY),
         {{"virtualCurrencyName", currencyName}, {"value", std::to_string(value)}, {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& currencyName, long long value,
                                                    const std::string& itemName) {
    Send(Str(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY),
         {{"virtualCurrencyName", currencyName}, {"value", std::to_string(value)}, {"item_name", itemName}});
}

// The checkpoint becomes part of the event name, so "3" is sent as check_point3 with no
// parameters.
void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) { Send("check_point" + checkPoint, {}); }

int AnalyticsManager::CalendarDaysBetween(std::chrono::system_clock::time_point from,
                                          std::chrono::system_clock::time_point to) {
    // Counts date changes, not spans of 24 hours: 23:50 to 00:10 the next day is 1. A clock set
    // back gives 0 instead of a negative number.
    const auto days = (LocalDate(to) - LocalDate(from)).count();
    return days > 0 ? static_cast<int>(days) : 0;
}

void AnalyticsManager::SetUserPropertiesOnStart() {
    auto& store = engine::SaveStore::Current();
    const auto now = platform::Clock::Now();
    // Must be read before the next line overwrites it. On a first run it falls back to now, so no
    // new day is counted and days_played stays at 1.
    const auto previous = store.GetDateTime("lastTimePlay", now);
    store.SetDateTime("lastTimePlay", now);
    if (!store.HasKey("firstTimePlay")) store.SetDateTime("firstTimePlay", now);
    const auto first = store.GetDateTime("firstTimePlay", now);

    // Calendar dates, so a start a month later on the same day of the month still counts.
    std::int64_t daysPlayed = store.GetInt64("days_played", 1);
    // Adds one for a start on a different date, however many days lie between. A first start on
    // the 1st and the next on the 4th give days_played 2 but a retention of 3.
    if (LocalDate(previous) != LocalDate(now)) {
        daysPlayed = engine::SaturatingAdd<std::int64_t>(daysPlayed, 1);
        store.SetInt64("days_played", daysPlayed);
    }
    const int retention = CalendarDaysBetween(first, now);
    const std::int64_t level = engine::SaturatingAdd<std::int64_t>(store.GetInt64("high_level", 0), 1);

    SetUserproperties("level", std::to_string(level));
    SetUserproperties("retent_type", std::to_string(retention));
    SetUserproperties("days_played", std::to_string(daysPlayed));
}

void AnalyticsManager::RecordLevelReached(const std::string& levelText) {
    long long completed = 0;
    const char* end = levelText.data() + levelText.size();
    auto [p, ec] = std::from_chars(levelText.data(), end, completed);
    // The whole text must be a non-negative number: "12" passes, while "12a", an empty text, a
    // leading space or a value too large for the type is refused and the saved level stays.
    if (ec != std::errc() || p != end || completed < 0) {
        engine::Log::Warning("Analytics: Level_Completed carries '", levelText, "', not a level number; high_level kept");
        return;
    }
    auto& store = engine::SaveStore::Current();
    // The completed level's successor is now reached.
    const std::int64_t reached = engine::SaturatingAdd<std::int64_t>(completed, 1);
    // The saved level only rises: completing 12 stores 13, and replaying 3 afterwards yields 4 and
    // changes nothing.
    if (reached > store.GetInt64("high_level", 0)) store.SetInt64("high_level", reached);
}
