#pragma once

#include <string_view>

// Event names of the analytics facade's level and currency operations.
struct AnalyticsEvent {
    static constexpr std::string_view LEVEL_START = "level_start";
    static constexpr std::string_view LEVEL_COMPLETE = "level_complete";
    static constexpr std::string_view LEVEL_FAIL = "level_fail";
    static constexpr std::string_view EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    static constexpr std::string_view SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
};
