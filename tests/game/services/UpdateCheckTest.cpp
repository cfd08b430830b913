/*
 * Checks the forced-update popup and the offline panel. The update rule comes as JSON from the
 * remote config; its minimum version is compared with the app's own, and the popup shows when the
 * app is older. The offline panel follows a simulated network timeline, holds the game time at
 * zero while the network is gone and has the ads start again afterwards. The seconds on that
 * timeline include the two that Start runs, so the waits in the tests are counted from there.
 */
#include "game/services/update/VersionNumber.h"
#include "tests/game/services/PeripheryFixture.h"

namespace fifteen::testing {
namespace {

class UpdateCheckTest : public PeripheryFixture {
protected:
    void StartWithRule(const std::string& appVersion, const std::string& rule) {
        // The version is set before Start, because the check runs during its two seconds, as soon
        // as the rule has been fetched.
        scenario().app.version = appVersion;
        Start({{"force_update_game_info", rule}});
    }
    static std::string Rule(const std::string& minVersion) {
        // The version is put between the quotes unescaped: Rule("1.1") gives {"isEnabled": true,
        // "minVersion": "1.1"}.
        return R"({"isEnabled": true, "minVersion": ")" + minVersion + R"("})";
    }
};

TEST_F(UpdateCheckTest, VersionPairsDecideThePopup) {
    struct Case {
        const char* app;
        const char* min;
        bool popup;
    };
    const Case cases[] = {
        {"1.0.5", "1.1", true},   {"1.1", "1.1", false},     {"1.2", "1.2.0", false},
        {"1.2.0", "1.2", false},  {"1.2.0", "1.2.1", true},  {"1.2.0", "1.10", true},
        {"1.9.9.9", "2.0", true}, {"2.0", "1.99.99", false}, {"1.2.0.1", "1.2", false},
    };
    for (const auto& c : cases) {
        const auto app = VersionNumber::Parse(c.app), min = VersionNumber::Parse(c.min);
        ASSERT_TRUE(app && min) << c.app << " " << c.min;
        EXPECT_EQ(VersionNumber::Compare(*app, *min) < 0, c.popup) << c.app << " against " << c.min;
    }
}

TEST_F(UpdateCheckTest, OnlyVersionsOfTwoToFourWholeNumbersAreRead) {
    // Refused are too few or too many parts, empty parts, signs, spaces and letters, and numbers
    // above 2147483647. That largest value itself is accepted below.
    for (const char* bad : {"2", "", "1.", ".1", "1..2", "1.x", "1.-1", "1.+2", " 1.2", "1.2 ", "1.2.3.4.5",
                            "1.2147483648", "1.99999999999", "1.2a"})
        EXPECT_FALSE(VersionNumber::Parse(bad)) << "'" << bad << "'";
    const auto largest = VersionNumber::Parse("2147483647.0");
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->parts[0], 2147483647u);
}

TEST_F(UpdateCheckTest, AnOlderAppShowsThePopupAndItsButtonOpensTheStorePage) {
    StartWithRule("1.0.5", Rule("1.1"));
    EXPECT_TRUE(log().Contains("Version Check: Required='1.1', Current='1.0.5'"));
    ASSERT_TRUE(UpdatePopupShown());

    TapOn(Update().updateButton.get());
    const auto pages = platform::Journal::Find("store", "OpenURL");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->detail["url"], "market://details?id=com.example.fifteen");
    // The popup closes once the store page has opened; a page that fails to open leaves it up, as
    // a later test shows.
    EXPECT_FALSE(UpdatePopupShown());
}

TEST_F(UpdateCheckTest, TheAppsOwnVersionWithFewerPartsIsUpToDate) {
    StartWithRule("1.2", Rule("1.2.0"));
    // This line proves that the comparison took place, so the hidden popup is not just the result
    // of a missing rule.
    EXPECT_TRUE(log().Contains("Version Check: Required='1.2.0', Current='1.2'"));
    EXPECT_FALSE(UpdatePopupShown());
}

TEST_F(UpdateCheckTest, RulesThatCannotBeReadAreLoggedAndShowNothing) {
    struct Case {
        const char* rule;
        const char* log;
    };
    const Case cases[] = {
        {"not json", "Error parsing or comparing version: "},
        {R"({"isEnabled": true})", "Error parsing or comparing version: "},
        {R"({"isEnabled": "yes", "minVersion": "9.0"})", "Error parsing or comparing version: "},
        {R"({"isEnabled": true, "minVersion": "v2"})", "Error parsing or comparing version: "},
        {R"({"isEnabled": true, "minVersion": "1.4294967297"})", "Error parsing or comparing version: "},
        {"", "JSON string from Remote Config is null or empty."},
    };
    // The services start without a rule, and the texts are then handed straight to CheckForUpdate,
    // so one run serves all the cases.
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        log().Clear();
        Update().CheckForUpdate(c.rule);
        EXPECT_TRUE(log().Contains(c.log));
        // A rule that cannot be read must stop before the comparison, which would log this line.
        EXPECT_FALSE(log().Contains("Version Check:"));
        EXPECT_FALSE(UpdatePopupShown());
    }
}

TEST_F(UpdateCheckTest, AMalformedAppVersionIsAnErrorToo) {
    StartWithRule("1.2-beta", Rule("1.1"));
    EXPECT_TRUE(log().Contains("Error parsing or comparing version: '1.2-beta'"));
    EXPECT_FALSE(UpdatePopupShown());
}

TEST_F(UpdateCheckTest, ADisabledRuleOrAFailedFetchShowsNothing) {
    StartWithRule("1.0", R"({"isEnabled": false, "minVersion": "9.9"})");
    EXPECT_FALSE(UpdatePopupShown());
    // A disabled rule ends before the versions are compared, although 9.9 is far above 1.0.
    EXPECT_FALSE(log().Contains("Version Check:"));

    Restart();
    scenario().remoteConfig.fetch = platform::FetchOutcome::Failure;
    StartWithRule("1.0", Rule("9.9"));
    EXPECT_FALSE(UpdatePopupShown());
}

TEST_F(UpdateCheckTest, AStorePageThatCannotOpenKeepsThePopup) {
    StartWithRule("1.0", Rule("1.1"));
    // The failure is set after the start, so it affects only the tap on the button.
    scenario().intents.failUrls = true;
    TapOn(Update().updateButton.get());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the store page could not be opened"));
    EXPECT_TRUE(UpdatePopupShown());
}

class OfflinePanelTest : public PeripheryFixture {
protected:
    void Timeline(double from, double to) {
        // The network goes at the first time and returns as mobile data at the second, both in
        // seconds from the start of the run.
        scenario().device.networkTimeline = {{from, platform::NetworkReachability::NotReachable},
                                             {to, platform::NetworkReachability::ViaCarrierData}};
    }
    static bool Shown() { return Offline()._content->activeSelf(); }
};

TEST_F(OfflinePanelTest, TheNetworkGoneStopsTheGameUntilItReturns) {
    Timeline(3, 6);
    Start({{"offline_play_on_off", true}});
    engine::Time::SetTimeScale(0.5f);
    // Start has used 2 s, so this stops at 2.9 s, just before the loss, and the next 0.2 s passes
    // it. The panel follows real time: at half speed the game clock would not have reached 3 s.
    Run(0.9);
    EXPECT_FALSE(Shown());
    Run(0.2);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Offline().IsShow());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Nothing else can restart the game time while it shows.
    engine::Time::SetTimeScale(1);
    const double before = engine::Time::timeAsDouble();
    Run(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The panel sets the scale back to zero within about a frame, so game time may move by one
    // frame of 0.0167 s at most.
    EXPECT_NEAR(engine::Time::timeAsDouble(), before, 0.02);
    EXPECT_EQ(platform::Journal::Count("ads", "TryToReInit"), 0);

    // The run is now at 6.1 s, just after the network's return. The scale becomes 1, the value
    // asked for while the panel was up, and not the 0.5 from before it.
    Run(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(platform::Journal::Count("ads", "TryToReInit"), 1);
}

TEST_F(OfflinePanelTest, WithTheSwitchOffNothingShows) {
    // The network is gone for the whole test, so the remote switch alone keeps the panel away.
    Timeline(0, 1000);
    Start({{"offline_play_on_off", false}});
    Run(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(OfflinePanelTest, TheOkButtonAsksForTheWifiSettingsAndAFailureKeepsThePanel) {
    Timeline(2.5, 1000);
    Start({{"offline_play_on_off", true}});
    Run(1);
    ASSERT_TRUE(Shown());
    TapOn(Offline()._btnOk.get());
    EXPECT_TRUE(log().Contains("Click Open setting internet"));
    const auto started = platform::Journal::Find("android", "StartActivity");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->detail["action"], "android.settings.WIFI_SETTINGS");

    scenario().intents.failingActions = {"android.settings.WIFI_SETTINGS"};
    // The panel is still there to be tapped again: opening the settings does not close it, and
    // neither does failing to open them.
    TapOn(Offline()._btnOk.get());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the Wi-Fi settings could not be opened"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
}  // namespace fifteen::testing
