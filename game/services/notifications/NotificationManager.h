#pragma once

#include "engine/core/Core.h"
#include "game/services/notifications/NotificationConfig.h"
#include "platform/Clock.h"

// Schedules a month of daily reminders at every start, around the hour the game was started, after
// cancelling those of the start before.
class NotificationManager : public engine::Behaviour {
public:
    static constexpr int kDays = 30;

    NotificationConfig _data;

    void Start() override;

    void ScheduleNotification();
    // Local time: the start of the day `day` days after localNow, plus its hour and the day's offset.
    static platform::Clock::TimePoint GetFireTime(platform::Clock::TimePoint localNow, int day);
    void SendNotification(platform::Clock::TimePoint localFireTime);
};
