/*
 * Replaces the pending reminders with a fresh set at each start, one for each of the next kDays
 * days. Start clears the old ones through the helper, then each day gets a fire time and a
 * randomly picked text. Scheduling does not wait for the permission answer.
 */
#include "game/services/notifications/NotificationManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/services/notifications/NotificationHelper.h"

void NotificationManager::Start() {
    NotificationHelper* helper = NotificationHelper::Instance();
    if (!helper) {
        engine::Log::Error("NotificationManager: there is no NotificationHelper; no reminders are scheduled");
        return;
    }
    // Must come before the scheduling: it cancels all scheduled notifications, which would include
    // the new ones.
    helper->Initialize(true);
    ScheduleNotification();
}

void NotificationManager::ScheduleNotification() {
    const platform::Clock::TimePoint localNow = platform::Clock::LocalNow();
    for (int day = 1; day <= kDays; ++day) SendNotification(GetFireTime(localNow, day));
}

platform::Clock::TimePoint NotificationManager::GetFireTime(platform::Clock::TimePoint localNow, int day) {
    using namespace std::chrono;
    static constexpr int kOffsets[4] = {-2, 1, -1, 2};
    const sys_days today = floor<days>(localNow);
    const auto hour = duration_cast<hours>(localNow - today);
    // Minutes are dropped and the offset follows day % 4. Started at 14:35, day 1 fires at 15:00,
    // day 2 at 13:00, day 3 at 16:00 and day 4 at 12:00. A sum beyond the day's hours rolls into
    // the neighbouring date: hour 23 with offset 2 gives 01:00.
    return today + days{day} + hour + hours{kOffsets[day % 4]};
}

void NotificationManager::SendNotification(platform::Clock::TimePoint localFireTime) {
    // Caught for each reminder, so one that fails does not stop the days after it.
    try {
        const auto& contents = _data.NotiContents();
        if (contents.empty()) throw std::runtime_error("the reminder list is empty");
        NotificationHelper* helper = NotificationHelper::Instance();
        if (!helper) throw std::runtime_error("there is no NotificationHelper");
        // The size is passed as the upper bound, so the pick relies on Range leaving that bound
        // out.
        const NotiContent& content = contents[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(contents.size())))];
        const auto delay = (
            platform::Clock::FromLocal(localFireTime) - platform::Clock::Now());
        helper->SendNotification(content.Tittle, content.Des, delay, std::nullopt, std::nullopt, std::string());
    } catch (const std::exception& e) {
        engine::Log::Error("NotificationManager: the reminder for ", platform::Clock::FormatLocal(localFireTime),
                           " was not scheduled: ", e.what());
    }
}
