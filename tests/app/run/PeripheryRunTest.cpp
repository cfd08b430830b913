/*
 * Runs the whole app against files that stand for the outside world: remote values, a device
 * scenario and timed taps. The fixture writes those files into a scratch directory, Run() adds the
 * headless and data directory options, and the effects are then read from the log capture, the
 * journal file in the data directory and screenshots. Journal and notification state belongs to
 * the process, so it is reset before a test and the journal is cleared again before a launch.
 * Journal checks come ahead of the screenshot checks, so they still count where there is no GL and
 * the test ends as skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/mesh/Texture.h"
#include "engine/render/PngReader.h"
#include "platform/Journal.h"
#include "platform/LocalNotifications.h"

namespace {

namespace fs = std::filesystem;

// The game run as a player starts it, with remote values, a scenario and taps in files.
class PeripheryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fifteen-periphery-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A fresh phone for every run in this process.
        platform::Journal::Clear();
        platform::LocalNotifications::Reset();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writing the same name again replaces the file, and the returned path lets a call sit
    // directly in an argument list. The temporary stream is closed at the end of its statement, so
    // the content is on disk before the app starts.
    fs::path Write(const std::string& name, const nlohmann::json& content) {
        const fs::path p = dir / name;
        std::ofstream(p) << content.dump();
        return p;
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "fifteen");
        // The common options go in before the pointers are collected, since growing the vector
        // afterwards could invalidate them.
        args.insert(args.end(), {"--headless", "--data-dir", (dir / "data").string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // SetUp clears the journal once per test, but a test may launch twice, so it is cleared
        // here too.
        platform::Journal::Clear();
        return fifteen::app::Run(static_cast<int>(argv.size()), argv.data());
    }
    // The journal's entries of one source, and of one call when named.
    std::vector<nlohmann::json> Journal(const std::string& source, const std::string& call = "") const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "data" / "journal.jsonl");
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON becomes a discarded value,
            // which is no object and is passed over. A missing source or call reads as an empty
            // string.
            const auto e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_object() && e.value("source", "") == source && (call.empty() || e.value("call", "") == call))
                out.push_back(e);
        }
        return out;
    }
    // Distinct colours of a screenshot, or -1 when none was taken (no GL here).
    static int Colours(const fs::path& shot) {
        if (!fs::exists(shot)) return -1;
        auto texture = engine::ReadPng(shot.string());
        // A file that exists but cannot be read gives 0, not -1, so the caller's comparison fails
        // where a missing file would skip the test.
        if (!texture) return 0;
        std::set<std::uint32_t> colours;
        const auto& px = texture->pixels32();
        // Looks at one pixel in 97, which is plenty to tell a drawn panel from a flat fill.
        for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 97)
            colours.insert(std::uint32_t(px[i]) << 16 | std::uint32_t(px[i + 1]) << 8 | px[i + 2]);
        return static_cast<int>(colours.size());
    }
    // The rule is JSON held as a string inside the outer JSON, so its quotes are written out by
    // hand. Rule("9.0") gives the key the text {"isEnabled": true, "minVersion": "9.0"}.
    static nlohmann::json Rule(const char* minVersion) {
        return {{"force_update_game_info", std::string(R"({"isEnabled": true, "minVersion": ")") + minVersion + "\"}"}};
    }

    fs::path dir;
};

// The update button's middle at the default 720 x 1280 window.
const nlohmann::json kTapUpdate = nlohmann::json::array({{{"at", 3.0}, {"type", "tap"}, {"x", 360}, {"y", 467}}});

TEST_F(PeripheryRunTest, ANewerRemoteMinimumShowsTheUpdatePopupWhoseButtonOpensTheStore) {
    engine::LogCapture log;
    const auto shot = dir / "update-popup.png";
    // The shot at 2.5 seconds comes before the tap at 3, so the popup is still untouched in the
    // picture.
    ASSERT_EQ(Run({"--seconds", "10", "--remote-config", Write("remote.json", Rule("9.0")).string(), "--input",
                   Write("input.json", kTapUpdate).string(), "--screenshot", shot.string(), "--at", "2.5"}),
              0);
    EXPECT_TRUE(log.Contains("Version Check: Required='9.0', Current='1.2.0'"));
    const auto pages = Journal("store", "OpenURL");
    // Exactly one entry: a single tap must not open the store twice.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]["detail"]["url"], "market://details?id=com.example.fifteen");
    if (Colours(shot) < 0) GTEST_SKIP() << "no GL context on this machine: no screenshot was taken";
    EXPECT_GT(Colours(shot), 6);
}

TEST_F(PeripheryRunTest, AnUpToDateAppWithFewerPartsOrAMalformedRuleShowsNoPopup) {
    {
        engine::LogCapture log;
        // The app calls itself 1.2 and the rule asks for 1.2.0, so the absent third part must not
        // make it count as older. The tap is sent all the same, at the place of the update button:
        // had the popup come up, the store would show in the journal.
        ASSERT_EQ(Run({"--no-render", "--seconds", "9", "--remote-config", Write("remote.json", Rule("1.2.0")).string(),
                       "--scenario", Write("scenario.json", {{"app", {{"version", "1.2"}}}}).string(), "--input",
                       Write("input.json", kTapUpdate).string()}),
                  0);
        EXPECT_TRUE(log.Contains("Version Check: Required='1.2.0', Current='1.2'"));
        EXPECT_TRUE(Journal("store", "OpenURL").empty());
    }
    {
        engine::LogCapture log;
        ASSERT_EQ(Run({"--no-render", "--seconds", "9", "--remote-config",
                       Write("bad.json", {{"force_update_game_info", "{\"isEnabled\": true, \"minVersion\": \"two\"}"}}).string(),
                       "--input", Write("input.json", kTapUpdate).string()}),
                  0);
        // "two" is no version, so the rule ends in an error before the comparison is logged, and
        // the game carries on as if there were no rule.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error parsing or comparing version: "));
        EXPECT_FALSE(log.Contains("Version Check:"));
        EXPECT_TRUE(Journal("store", "OpenURL").empty());
        // The game went on to the level.
        EXPECT_FALSE(Journal("notifications", "SendNotification").empty());
    }
}

TEST_F(PeripheryRunTest, TheOfflinePanelHoldsTheGameWhileTheNetworkIsGone) {
    const auto shot = dir / "offline-panel.png";
    // The network goes at 3 seconds and returns at 6. In between, the OK button is tapped at 4 and
    // the picture is taken at 5, both while the panel should be up; the run goes on to 8 to leave
    // time for the return.
    const nlohmann::json scenario = {
        {"device", {{"network_timeline", {{{"at", 3}, {"reachability", "NotReachable"}}, {{"at", 6}, {"reachability", "ViaLocalArea"}}}}}},
        {"intents", {{"failing_actions", nlohmann::json::array()}}}};
    // The OK button's middle at 720 x 1280.
    const nlohmann::json taps = nlohmann::json::array({{{"at", 4.0}, {"type", "tap"}, {"x", 360}, {"y", 467}}});
    ASSERT_EQ(Run({"--seconds", "8", "--remote-config", Write("remote.json", {{"offline_play_on_off", true}}).string(),
                   "--scenario", Write("scenario.json", scenario).string(), "--input", Write("input.json", taps).string(),
                   "--screenshot", shot.string(), "--at", "5"}),
              0);
    const auto reinit = Journal("ads", "TryToReInit");
    ASSERT_EQ(reinit.size(), 1u);
    // A time of 6 or later ties the ads' second start to the network's return, not to its loss or
    // to the tap.
    EXPECT_GE(reinit[0]["at"].get<double>(), 6.0);
    const auto wifi = Journal("android", "StartActivity");
    ASSERT_EQ(wifi.size(), 1u);
    EXPECT_EQ(wifi[0]["detail"]["action"], "android.settings.WIFI_SETTINGS");
    if (Colours(shot) < 0) GTEST_SKIP() << "no GL context on this machine: no screenshot was taken";
    EXPECT_GT(Colours(shot), 6);
}

TEST_F(PeripheryRunTest, WithTheSwitchOffTheNetworkCanGoWithoutAPanel) {
    // No remote file is passed, so the offline switch keeps its default. The network goes at 2
    // seconds and never comes back, which leaves four seconds in which a panel could wrongly
    // appear.
    const nlohmann::json scenario = {
        {"device", {{"network_timeline", {{{"at", 2}, {"reachability", "NotReachable"}}}}}},
        {"intents", {{"failing_actions", {"android.settings.WIFI_SETTINGS"}}}}};
    engine::LogCapture log;
    ASSERT_EQ(Run({"--no-render", "--seconds", "6", "--scenario", Write("scenario.json", scenario).string()}), 0);
    EXPECT_TRUE(Journal("ads", "TryToReInit").empty());
    EXPECT_FALSE(log.Contains("Click Open setting internet"));
}

TEST_F(PeripheryRunTest, AStartRegistersTheChannelCancelsAndSchedulesThirtyReminders) {
    // The clock is fixed late on the last day of January, so the reminders have to cross two month
    // ends.
    const auto scenario = Write("scenario.json", {{"clock", {{"local", "2026-01-31T23:10:00"}, {"zone_offset_minutes", 60}}}});
    ASSERT_EQ(Run({"--no-render", "--seconds", "2", "--scenario", scenario.string()}), 0);
    EXPECT_EQ(Journal("notifications", "RegisterNotificationChannel").size(), 1u);
    EXPECT_EQ(Journal("notifications", "CancelAllScheduledNotifications").size(), 1u);
    EXPECT_EQ(Journal("notifications", "CancelAllDisplayedNotifications").size(), 1u);
    const auto sent = Journal("notifications", "SendNotification");
    ASSERT_EQ(sent.size(), 30u);
    // The first falls 24 hours and 50 minutes after the start. The last is on 2 March, thirty days
    // after 31 January, because February 2026 has 28 days.
    EXPECT_EQ(sent.front()["detail"]["fire_time"], "2026-02-02T00:00:00");
    EXPECT_EQ(sent.back()["detail"]["fire_time"], "2026-03-02T22:00:00");
}

}  // namespace
