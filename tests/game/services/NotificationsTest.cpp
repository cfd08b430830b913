/*
 * Tests the daily reminders: a start cancels the old ones and schedules one for each of the next
 * thirty days, at an hour derived from the time of the start. StartAt sets the clock and starts
 * the services, after which the journal holds every send and the simulated system holds those
 * still waiting. Moving the clock forward delivers the ones that are due, provided the permission
 * was granted. Some tests build the manager by hand instead, to give it a bad text list or no
 * helper.
 */
#include <fstream>

#include "game/services/notifications/NotificationConfig.h"
#include "game/services/notifications/NotificationHelper.h"
#include "game/services/notifications/NotificationManager.h"
#include "platform/LocalNotifications.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using platform::Clock;

class NotificationsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Scheduled reminders belong to the simulated system rather than to the app, so they are
        // cleared separately from the services.
        platform::LocalNotifications::Reset();
    }
    void TearDown() override {
        platform::LocalNotifications::Reset();
        // Drops the fixed zone offset that a test may have set, so it does not carry over to the
        // next one.
        Clock::SetZoneOffset(std::nullopt);
        ServicesFixture::TearDown();
    }

    // Starts the app at this local time.
    void StartAt(const char* local) {
        // The clock is set before the services start, because the fire times are computed from the
        // current time. The text must be a valid local time, since the parsed value is used
        // without a check.
        Clock::SetLocal(*Clock::ParseLocal(local));
        StartServices();
        Step(2);
    }
    // Lists the times in the order they were sent, including those since delivered or cancelled;
    // Pending counts what is still waiting.
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> out;
        for (const auto* e : platform::Journal::Find("notifications", "SendNotification"))
            out.push_back(e->detail["fire_time"].get<std::string>());
        return out;
    }
    static std::size_t Pending() { return platform::LocalNotifications::Get().scheduled().size(); }
};

TEST_F(NotificationsTest, AStartRegistersTheChannelCancelsTheOldOnesAndSchedulesThirty) {
    Clock::SetZoneOffset(std::chrono::minutes(60));
    StartAt("2026-03-10T14:37:12");

    const auto channels = platform::Journal::Find("notifications", "RegisterNotificationChannel");
    ASSERT_EQ(channels.size(), 1u);
    // The ordered JSON type compares keys in sequence too, so the order of the fields is part of
    // the expectation.
    EXPECT_EQ(channels[0]->detail, (nlohmann::ordered_json{{"id", "channel_id"},
                                                           {"name", "Default Channel"},
                                                           {"description", "Generic notifications"},
                                                           {"importance", 4}}));
    EXPECT_EQ(platform::Journal::Count("notifications", "CancelAllScheduledNotifications"), 1);
    EXPECT_EQ(platform::Journal::Count("notifications", "CancelAllDisplayedNotifications"), 1);

    const auto times = FireTimes();
    ASSERT_EQ(times.size(), 30u);
    // The minutes are dropped and the hour is shifted by +1, -1, +2 and -2 on days 1 to 4. From
    // 14:37 that gives 15, 13, 16 and 12 o'clock. Day 30 is back at -1, hence 13.
    EXPECT_EQ(times[0], "2026-03-11T15:00:00");
    EXPECT_EQ(times[1], "2026-03-12T13:00:00");
    EXPECT_EQ(times[2], "2026-03-13T16:00:00");
    EXPECT_EQ(times[3], "2026-03-14T12:00:00");
    EXPECT_EQ(times[29], "2026-04-09T13:00:00");

    const NotificationConfig texts = NotificationConfig::LoadDefault();
    ASSERT_FALSE(texts.NotiContents().empty());
    for (const auto* e : platform::Journal::Find("notifications", "SendNotification")) {
        const auto& d = e->detail;
        EXPECT_EQ(d["channel"], "channel_id");
        EXPECT_EQ(d["intent_data"], "");
        // These optional fields must be left out altogether, not written as empty values.
        EXPECT_FALSE(d.contains("small_icon") || d.contains("large_icon") || d.contains("repeat_seconds"));
        // Title and text have to match within one entry, so a mix of two reminders would fail.
        EXPECT_TRUE(std::any_of(texts.NotiContents().begin(), texts.NotiContents().end(), [&](const NotiContent& c) {
            return d["title"] == c.Tittle && d["text"] == c.Des;
        }));
    }
}

TEST_F(NotificationsTest, FireTimesCrossMidnightAndMonthEnds) {
    struct Case {
        const char* now;
        int day;
        const char* fire;
    };
    // The shift may leave the day. At 23:10 day 3 gives 23 + 2 = 25, which is 01:00 on the date
    // after. At 00:20 day 4 gives 0 - 2, which is 22:00 on the date before. The two January starts
    // with 29 days differ because 2028 has a 29 February.
    const Case cases[] = {
        {"2026-03-10T23:10:00", 1, "2026-03-12T00:00:00"},  // midnight at the end of tomorrow
        {"2026-03-10T23:10:00", 3, "2026-03-14T01:00:00"},
        {"2026-03-10T00:20:00", 4, "2026-03-13T22:00:00"},  // the evening before day 4
        {"2026-03-10T01:59:00", 2, "2026-03-12T00:00:00"},
        {"2026-01-31T12:00:00", 1, "2026-02-01T13:00:00"},
        {"2026-01-31T12:00:00", 29, "2026-03-01T13:00:00"},
        {"2026-01-31T12:00:00", 30, "2026-03-02T11:00:00"},
        {"2028-01-31T12:00:00", 29, "2028-02-29T13:00:00"},
        {"2028-01-31T12:00:00", 30, "2028-03-01T11:00:00"},
        {"2026-12-31T22:30:00", 3, "2027-01-04T00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clock::FormatLocal(NotificationManager::GetFireTime(*Clock::ParseLocal(c.now), c.day)), c.fire)
            << c.now << " day " << c.day;
}

TEST_F(NotificationsTest, AStartOnTheLastOfJanuaryPutsEachReminderOnItsOwnDate) {
    StartAt("2026-01-31T12:05:00");
    const auto times = FireTimes();
    ASSERT_EQ(times.size(), 30u);
    EXPECT_EQ(times.front().substr(0, 10), "2026-02-01");
    EXPECT_EQ(times.back().substr(0, 10), "2026-03-02");
    // ISO dates sort as text in calendar order, so a strict less-than shows that no two reminders
    // share a date.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1].substr(0, 10), times[i].substr(0, 10));
}

TEST_F(NotificationsTest, ASecondStartTheSameDayReplacesTheThirty) {
    StartAt("2026-03-10T09:00:00");
    ASSERT_EQ(Pending(), 30u);
    Restart();
    StartAt("2026-03-10T18:00:00");
    // Thirty, not sixty: the second start cancelled what the first had scheduled.
    EXPECT_EQ(Pending(), 30u);
    EXPECT_EQ(FireTimes().front(), "2026-03-11T19:00:00");
    // Compares the stored moment itself, not just the text written to the journal.
    EXPECT_EQ(platform::LocalNotifications::Get().scheduled().front().notification.fireTime,
              Clock::FromLocal(*Clock::ParseLocal("2026-03-11T19:00:00")));
}

TEST_F(NotificationsTest, AdvancingTheClockDeliversThemInOrder) {
    StartAt("2026-03-10T14:37:00");
    Step(5);  // the permission is answered
    // Brings the clock to 13 March 14:37. Days 1 and 2 are due, while day 3 waits until 16:00, so
    // two are delivered.
    Clock::Advance(std::chrono::hours(24 * 3));
    Step();
    auto delivered = platform::Journal::Find("notifications", "Delivered");
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1]->detail["fire_time"], "2026-03-12T13:00:00");
    // Thirty more days pass the last reminder on 9 April, so nothing stays behind.
    Clock::Advance(std::chrono::hours(24 * 30));
    Step();
    delivered = platform::Journal::Find("notifications", "Delivered");
    ASSERT_EQ(delivered.size(), 30u);
    for (std::size_t i = 1; i < delivered.size(); ++i)
        EXPECT_LT(delivered[i - 1]->detail["fire_time"], delivered[i]->detail["fire_time"]);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(NotificationsTest, ThePermissionStaysPendingForSomeFramesAndADenialChangesNothing) {
    const std::pair<platform::PermissionAnswer, platform::PermissionStatus> answers[] = {
        {platform::PermissionAnswer::Allowed, platform::PermissionStatus::Allowed},
        {platform::PermissionAnswer::Denied, platform::PermissionStatus::Denied},
        {platform::PermissionAnswer::DeniedForGood, platform::PermissionStatus::DeniedAndDontAskAgain},
    };
    for (const auto& [answer, status] : answers) {
        SCOPED_TRACE(platform::PermissionStatusName(status));
        Restart();
        platform::LocalNotifications::Reset();
        scenario().notifications.permission = answer;
        scenario().notifications.pendingFrames = 4;
        StartAt("2026-03-10T14:37:00");
        std::optional<platform::PermissionStatus> heard;
        // The callback fills the optional, so an empty value means that no answer has come yet,
        // whichever answer it will be.
        NotificationHelper::Instance()->RequestPermision([&](platform::PermissionStatus s) { heard = s; });
        Step(2);
        EXPECT_FALSE(heard);
        // The answer is pending for 4 frames: it is still open after the 2 above and has arrived
        // after these 3.
        Step(3);
        ASSERT_TRUE(heard);
        EXPECT_EQ(*heard, status);
        EXPECT_EQ(NotificationHelper::Instance()->IsPermissionGranted(), status == platform::PermissionStatus::Allowed);
        // Scheduling does not depend on the answer; a denial stops delivery instead.
        EXPECT_EQ(Pending(), 30u);
        // 25 hours after 14:37 is 15:37 the next day, past the first reminder at 15:00 and well
        // before the second.
        Clock::Advance(std::chrono::hours(25));
        Step();
        EXPECT_EQ(platform::Journal::Count("notifications", "Delivered"),
                  status == platform::PermissionStatus::Allowed ? 1 : 0);
    }
}

TEST_F(NotificationsTest, AFailingCallLosesOnlyItsDay) {
    // Sends are counted from 1, so the second is day 2, 12 March at 13:00, the one named in the
    // error below. Two failures out of 30 leave 28.
    scenario().notifications.failingSends = {2, 5};
    StartAt("2026-03-10T14:37:00");
    EXPECT_EQ(Pending(), 28u);
    EXPECT_EQ(log().Count("was not scheduled"), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the reminder for 2026-03-12T13:00:00 was not scheduled"));
}

TEST_F(NotificationsTest, AnEmptyOrUnreadableTextListSchedulesNothingAndSaysSoEachDay) {
    const auto file = std::filesystem::temp_directory_path() / "fifteen-noti-empty.json";
    // Three ways to end up with no texts: an empty list, text that is not JSON, and a title of the
    // wrong type.
    for (const char* text : {R"({"_notiContents": []})", "not json", R"({"_notiContents": [{"Tittle": 3}]})"}) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        Restart();
        platform::LocalNotifications::Reset();
        // Clears the messages of the previous round, so the count of 30 below is one per day of
        // this round.
        log().Clear();
        auto* holder = engine::GameObject::Create("Helper");
        holder->AddComponent<NotificationHelper>();
        // The data is set before the first Step, so the manager already has it when it schedules.
        holder->AddComponent<NotificationManager>()->_data = NotificationConfig::LoadFile(file);
        Step(2);
        EXPECT_EQ(Pending(), 0u);
        EXPECT_EQ(log().Count("the reminder list is empty"), 30);
    }
    std::filesystem::remove(file);
}

TEST_F(NotificationsTest, WithoutAHelperTheManagerSaysSoAndSchedulesNothing) {
    auto* holder = engine::GameObject::Create("Helper");
    holder->AddComponent<NotificationHelper>();
    Step();
    ASSERT_NE(NotificationHelper::Instance(), nullptr);
    // The object is gone after the next Step, and the check below makes sure that the static
    // instance no longer points to it.
    engine::Object::Destroy(holder);
    Step();
    EXPECT_EQ(NotificationHelper::Instance(), nullptr);

    auto* manager = engine::GameObject::Create("Manager")->AddComponent<NotificationManager>();
    // One valid text is supplied, so the missing helper is the reason that nothing is sent, not an
    // empty list.
    manager->_data._notiContents = {{"Title", "Text"}};
    Step(2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "there is no NotificationHelper"));
    EXPECT_EQ(platform::Journal::Count("notifications", "SendNotification"), 0);
}

}  // namespace
}  // namespace fifteen::testing
