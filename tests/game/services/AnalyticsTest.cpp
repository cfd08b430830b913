/*
 * Checks which events and user properties reach the analytics SDK, and how the properties sent at
 * start-up derive from saved data and the clock. Tests that span days start the services again on
 * later dates without clearing the save store, so the first play date and the day count carry
 * over.
 */
#include <fstream>
#include <sstream>

#include "engine/data/SaveStore.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Analytics.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class AnalyticsTest : public ServicesFixture {
protected:
    // The user properties the run set, "name=value" in order.
    static std::vector<std::string> Properties() {
        std::vector<std::string> out;
        for (const auto* e : platform::Journal::Find("analytics", "SetUserProperty"))
            out.push_back(e->detail["name"].get<std::string>() + "=" + e->detail["value"].get<std::string>());
        return out;
    }

    std::vector<std::string> StartOn(std::chrono::system_clock::time_point when) {
        Restart();
        // The clock is set before the services start, because the day properties are worked out
        // from the date at start-up. Properties() then holds this start's values alone, as the
        // journal begins afresh.
        platform::Clock::Set(when);
        StartServices();
        Run(1);
        return Properties();
    }
};

TEST_F(AnalyticsTest, TheFirstStartReportsLevelOneOnDayOne) {
    EXPECT_EQ(StartOn(Date(2026, 3, 10)), (std::vector<std::string>{"level=1", "retent_type=0", "days_played=1"}));
    auto& store = engine::SaveStore::Current();
    // The first day is reported as 1 without a saved counter; what is saved is the first play.
    EXPECT_FALSE(store.HasKey("days_played"));
    EXPECT_TRUE(store.HasKey("firstTimePlay"));
    EXPECT_TRUE(log().Contains("SetUserproperties:level-1"));
}

TEST_F(AnalyticsTest, DaysCountCalendarDatesAcrossMonthBoundaries) {
    StartOn(Date(2026, 1, 15));
    // Same day of the month, a month later: a new day all the same.
    EXPECT_EQ(StartOn(Date(2026, 2, 15)), (std::vector<std::string>{"level=1", "retent_type=31", "days_played=2"}));
    // 16 days to the end of January plus 28 in February make 44. The next start comes two hours
    // later but on a new date, so both numbers rise by one.
    EXPECT_EQ(StartOn(Date(2026, 2, 28, 23)), (std::vector<std::string>{"level=1", "retent_type=44", "days_played=3"}));
    EXPECT_EQ(StartOn(Date(2026, 3, 1, 1)), (std::vector<std::string>{"level=1", "retent_type=45", "days_played=4"}));
    // A second start on one date is not a new day.
    EXPECT_EQ(StartOn(Date(2026, 3, 1, 20)), (std::vector<std::string>{"level=1", "retent_type=45", "days_played=4"}));
}

TEST_F(AnalyticsTest, TheLevelPropertyFollowsTheHighestLevelCompleted) {
    StartServices();
    Run(1);
    AnalyticsManager::Instance()->LogEvent("Level_Completed", "Level", "4");
    AnalyticsManager::Instance()->LogEvent("Level_Completed", "Level", "2");
    // Completing level 4 stores 5, and the later level 2 does not lower it. The property adds one
    // more, giving 6, just as a fresh install with nothing completed reports 1.
    EXPECT_EQ(engine::SaveStore::Current().GetInt64("high_level", -1), 5);
    EXPECT_EQ(StartOn(Date(2026, 3, 10, 14)).front(), "level=6");
}

TEST_F(AnalyticsTest, AdsEventsCarryThePlacementAndTheErrorOnlyWithAPlacement) {
    StartServices();
    auto* analytics = AnalyticsManager::Instance();
    analytics->LogAdsEvent("inters_call_show", "", "");
    analytics->LogAdsEvent("rewarded_call_show", "PanelWin_ClaimMore", "");
    const auto events = platform::Journal::Find("analytics", "LogEvent");
    ASSERT_EQ(events.size(), 2u);
    // With an empty placement the error key is left out; with a placement it is sent even when
    // empty.
    EXPECT_EQ(events[0]->detail["params"].dump(), R"({"placement":""})");
    EXPECT_EQ(events[1]->detail["params"].dump(), R"({"placement":"PanelWin_ClaimMore","error":""})");
}

TEST_F(AnalyticsTest, AFailingSdkCallLeavesOneErrorLineAndTheGameGoesOn) {
    scenario().analytics.failingEvents = {"Game_Start"};
    StartServices();
    EXPECT_NO_THROW(AnalyticsManager::Instance()->LogEvent("Game_Start", "GameName", "1_RedGreenLight"));
    EXPECT_EQ(log().Count("Game_Start not sent"), 1);
    AnalyticsManager::Instance()->LogEvent("Level_Start", "Level", "0");
    EXPECT_EQ(platform::Journal::Count("analytics", "LogEvent"), 1);
}

TEST_F(AnalyticsTest, AFailingUserPropertyStillWritesItsDebugLine) {
    scenario().analytics.failUserProperties = true;
    StartServices();
    Run(1);
    EXPECT_TRUE(log().Contains("SetUserproperties:days_played-1"));
    // One line for each of level, retent_type and days_played: a failure does not stop the
    // properties after it.
    EXPECT_EQ(log().Count("not set: "), 3);
}

TEST_F(AnalyticsTest, EventsAndUserPropertiesAreAppendedToTheFileInOrder) {
    const auto file = std::filesystem::temp_directory_path() / ("fifteen-analytics-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    // Set before the services start, so the three start-up properties land in the file ahead of
    // the event.
    platform::Analytics::Get().SetOutputFile(file);
    StartServices();
    Run(1);
    AnalyticsManager::Instance()->LogEvent("Button_Click", "Button_Name", "Home_Start");
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Removed before the assertions, since a failing ASSERT returns from the test and would leave
    // the file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "user_property");
    EXPECT_EQ(lines[0]["name"], "level");
    EXPECT_EQ(lines[1]["name"], "retent_type");
    EXPECT_EQ(lines[2]["name"], "days_played");
    EXPECT_EQ(lines[3]["kind"], "event");
    EXPECT_EQ(lines[3]["params"]["Button_Name"], "Home_Start");
}

}  // namespace
}  // namespace fifteen::testing
