/*
 * Tests start-up of the game's services from JSON files that describe the settings, the behaviour
 * of the simulated SDKs and the remote values. Boot writes the three files into a directory made
 * for the running test and hands that directory to services::Bootstrap as its data directory. The
 * tests then advance simulated time with Run and look at the result from several sides: the
 * singletons, the hooks used by the core game, the log and the in-memory journal. Because the data
 * directory is the test's own, the analytics and journal files can be read back from it as well.
 */
#include <fstream>
#include <sstream>

#include "engine/data/SaveStore.h"
#include "game/services/AdsManager.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Bootstrap.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Journal.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

// The positions matter: SettingsJson places entries 0 to 5 in particular settings, and the leak
// test sends entry 6 as a remote value. Every entry is distinctive enough that a plain text search
// cannot hit it by accident, so a new entry should be just as unusual.
const std::vector<std::string> kSecrets = {"max-inter-0a1b2c", "max-reward-3d4e5f", "max-banner-6a7b8c",
                                           "max-mrec-9d0e1f",  "dev-key-f00dfeed", "test-device-c0ffee",
                                           "server-mrec-unit-4242"};

class BootstrapTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The process id and the test name keep tests that run side by side out of each other's
        // files.
        dir_ = std::filesystem::temp_directory_path() / ("fifteen-services-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Order matters: the services go down first, then the static journal lets go of its output
        // file, and then the directory is deleted. Deleting first would pull the files away while
        // they may still be in use.
        ServicesFixture::TearDown();
        platform::Journal::SetOutputFile({});
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Write(const std::string& name, const nlohmann::json& json) {
        const auto file = dir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // Bootstrap reads a complete file.
        std::ofstream(file) << json.dump(2);
        return file;
    }

    // The nested braces follow the JSON library's rule: a list whose elements are all pairs
    // starting with a string becomes an object, and another list becomes an array. So "max" is an
    // object, while "test_devices" is an array of two strings.
    static nlohmann::json SettingsJson() {
        return {{"app_identifier", "com.example.fifteen"},
                {"max", {{"interstitial", kSecrets[0]}, {"rewarded", kSecrets[1]}, {"banner", kSecrets[2]}}},
                {"remote_defaults", {{"MAX_MREC_AD_UNIT_ID", kSecrets[3]}, {"OPEN_AD_UNIT_ID", "secret-open-unit-5d21"}}},
                {"attribution", {{"dev_key", kSecrets[4]}, {"app_id", ""}}},
                {"test_devices", {"SIMULATOR", kSecrets[5]}}};
    }

    // An omitted scenario or remote argument is written as an empty object, so all three files
    // exist on each call. The returned pointer is the services object.
    engine::GameObject* Boot(const nlohmann::json& settings, const nlohmann::json& scenario = nlohmann::json::object(),
                             const nlohmann::json& remote = nlohmann::json::object()) {
        services::BootstrapOptions options;
        options.dataDir = dir_;
        options.settingsFile = Write("services.json", settings);
        options.scenarioFile = Write("scenario.json", scenario);
        options.remoteConfigFile = Write("remote.json", remote);
        return services::Bootstrap(options);
    }

    // Opens the file anew on each call, so the result is what is on disk at that moment. A file
    // that is not there reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};

TEST_F(BootstrapTest, TheServicesObjectIsThereBeforeTheFirstSceneAndStaysForTheRun) {
    engine::GameObject* services = Boot(SettingsJson());
    ASSERT_NE(services, nullptr);
    // Checked before a scene is loaded or a frame has run, so Bootstrap itself must have created
    // these.
    EXPECT_NE(RemoteConfigControl::Instance(), nullptr);
    EXPECT_NE(AnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(engine::SaveStore::Current().GetInt64("CountOpenGame", 0), 1);
    engine::Ref<engine::GameObject> kept(services);

    bool seenInScene = false;
    // The singletons are sampled inside the scene's own callback. Checking after Run would also
    // pass if they appeared later than the scene did.
    engine::SceneTable::Register(0, "Loading", [&](engine::Scene&) {
        seenInScene = RemoteConfigControl::Instance() && AnalyticsManager::Instance() && AdsManager::Instance();
    });
    engine::SceneManager::LoadScene(0);
    Run(2);
    EXPECT_TRUE(seenInScene);
    EXPECT_TRUE(kept);

    // A second call, even with default options, hands back the existing object and logs a warning.
    EXPECT_EQ(services::Bootstrap({}), services);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "already started"));
}

TEST_F(BootstrapTest, TheStartUpUserPropertiesAreWrittenToAnalyticsJsonl) {
    Boot(SettingsJson());
    Run(2);
    std::istringstream lines(Read("analytics.jsonl"));
    std::vector<std::string> properties;
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line);
        // Reading the value as a string also requires it to be written as one: "1" passes, a bare
        // number 1 would throw.
        if (json["kind"] == "user_property") properties.push_back(json["name"].get<std::string>() + "=" + json["value"].get<std::string>());
    }
    // Comparing whole vectors pins the order and rules out further user properties.
    EXPECT_EQ(properties, (std::vector<std::string>{"level=1", "retent_type=0", "days_played=1"}));
}

TEST_F(BootstrapTest, TheCoreFlowReachesTheServicesThroughItsHooks) {
    Boot(SettingsJson(), nlohmann::json::object(), {{"IsPassLevelWhenLose", true}, {"list_level_index", "[4,3]"}});
    Run(2);
    EXPECT_EQ(ServiceHooks::Remote().GetBool("IsPassLevelWhenLose"), true);
    EXPECT_EQ(ServiceHooks::Remote().GetString("list_level_index"), "[4,3]");
    ServiceHooks::Analytics().LogEvent("Level_Start", "Level", "3");
    // The event is looked for without a Run in between, so LogEvent has to reach the file before
    // it returns.
    EXPECT_NE(Read("analytics.jsonl").find("\"Level_Start\""), std::string::npos);
    ServiceHooks::Banner().ShowBanner();
    EXPECT_TRUE(MrecBannerController::I()->IsShow());
    ServiceHooks::Ads().ShowAOA(false);
    EXPECT_EQ(platform::Journal::Count("admob", "Show APP_OPEN"), 1);
}

TEST_F(BootstrapTest, IdentifiersAndKeysNeverReachTheLogTheJournalOrTheAnalyticsFile) {
    // Ads that last 1 s are over within the 2 s runs below, so the interstitial has gone before
    // the rewarded ad is asked for.
    Boot(SettingsJson(), {{"max", {{"interstitial", {{"ad_seconds", 1}}}, {"rewarded", {{"ad_seconds", 1}}}}}},
         {{"MAX_MREC_AD_UNIT_ID", kSecrets[6]}});
    Run(2);
    AdsManager& ads = *AdsManager::Instance();
    ads.SetIsCanShowInterAds(true);
    ads.ShowInterstitial(nullptr, "PanelWin_ClaimDefault");
    Run(2);
    ads.ShowRewarded([] {}, "PanelWin_ClaimMore");
    ads.ShowBanner();
    ads.LoadMREC();
    Run(2);
    ads.ShowMRec();
    Run(1);
    // Finding no secret proves something only if ads really ran. These guards demand at least two
    // displays and at least three revenue reports first.
    ASSERT_GT(platform::Journal::Count("max", "OnAdDisplayed"), 1);
    ASSERT_GT(platform::Journal::Count("attribution", "LogAdRevenue"), 2);
    const std::string journal = platform::Journal::Dump();
    const std::string logText = Dump(log());
    const std::string analytics = Read("analytics.jsonl");
    const std::string journalFile = Read("journal.jsonl");
    for (const auto& secret : kSecrets) {
        EXPECT_EQ(journal.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logText.find(secret), std::string::npos) << secret;
        EXPECT_EQ(analytics.find(secret), std::string::npos) << secret;
        EXPECT_EQ(journalFile.find(secret), std::string::npos) << secret;
    }
    // The file holds the journal as it ran: one JSON object a line, in order.
    std::istringstream lines(journalFile);
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line);
        ASSERT_TRUE(json.is_object()) << line;
        calls.push_back(json["source"].get<std::string>() + " " + json["call"].get<std::string>());
    }
    // No time passes between reading the file and this loop, so both lists describe the same
    // calls.
    std::vector<std::string> inMemory;
    for (const auto& e : platform::Journal::Entries()) inMemory.push_back(e.source + " " + e.call);
    EXPECT_EQ(calls, inMemory);
    EXPECT_NE(journalFile.find("\"OnAdDisplayed\""), std::string::npos);
    // The mask must be present, which shows that identifiers were replaced and not just that their
    // entries were missing.
    EXPECT_NE(journal.find(platform::Secrets::kMask), std::string::npos);
}

TEST_F(BootstrapTest, AnEmptyAdUnitTurnsItsFormatOffWithAWarning) {
    auto settings = SettingsJson();
    settings["max"]["rewarded"] = "";
    // The rectangle's unit comes from the remote defaults, not from the "max" section like the
    // other formats, so it is emptied separately.
    settings["remote_defaults"]["MAX_MREC_AD_UNIT_ID"] = "";
    Boot(settings);
    Run(2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the MAX rewarded ad unit is empty; rewarded ads are off"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no ad unit for the medium rectangle; the format is off"));
    EXPECT_EQ(platform::Journal::Count("max", "LoadRewardedAd"), 0);
    EXPECT_EQ(platform::Journal::Count("max", "CreateMRec"), 0);
    // The control: the interstitial unit is still set, so that format loads as usual.
    EXPECT_EQ(platform::Journal::Count("max", "LoadInterstitial"), 1);
    int rewards = 0;
    AdsManager::Instance()->ShowRewarded([&rewards] { ++rewards; }, "PanelWin_ClaimMore");
    // Eight seconds leave time for a late callback; the player must get no reward for an ad that
    // was not shown.
    Run(8);
    EXPECT_EQ(rewards, 0);
}

TEST_F(BootstrapTest, MissingSettingsLeaveEveryAdFormatOff) {
    services::BootstrapOptions options;
    options.dataDir = dir_;
    // The directory exists but this file does not. Bootstrap must still return an object, with the
    // ad formats and attribution left unstarted.
    options.settingsFile = dir_ / "nowhere.json";
    ASSERT_NE(services::Bootstrap(options), nullptr);
    Run(2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Services settings: cannot read"));
    EXPECT_EQ(platform::Journal::Count("max", "LoadInterstitial"), 0);
    EXPECT_EQ(platform::Journal::Count("attribution", "StartSDK"), 0);
}

TEST_F(BootstrapTest, GameTimeStandsStillWhileTheAppEventsScreenCoversTheGame) {
    // The screen covers the game from about 1 s to 3 s. The checks fall at 1.5 s and 3.5 s, well
    // away from both edges, so the 0.1 s start latency cannot tip them.
    Boot(SettingsJson(), {{"app_events", {{"init_latency", 0.1}, {"covers", {{{"at", 1.0}, {"seconds", 2.0}}}}}}});
    Run(0.5);
    EXPECT_EQ(platform::Journal::Count("app_events", "ActivateApp"), 1);
    Run(1.0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Run(2.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BootstrapTest, AFailedAppEventsStartIsLoggedAndTheGameGoesOn) {
    Boot(SettingsJson(), {{"app_events", {{"init", "failure"}}}});
    Run(1);
    EXPECT_TRUE(log().Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(platform::Journal::Count("app_events", "ActivateApp"), 0);
}

}  // namespace
}  // namespace fifteen::testing
