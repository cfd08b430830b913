/*
 * Checks how a Scenario is read from JSON, applied directly or loaded from a file. The rule under
 * test is that a refused entry keeps its default and logs a warning with its dotted path, while
 * its neighbours still apply; a file that cannot be read as an object changes nothing and logs an
 * error. The tests read the current Scenario's fields and then the log.
 */
#include <fstream>
#include <unistd.h>

#include "platform/Scenario.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {
namespace {

class ScenarioTest : public EngineFixture {};

TEST_F(ScenarioTest, KnownEntriesApplyAndBadOnesAreLoggedAndSkipped) {
    auto& s = platform::Scenario::Current();
    s.Apply(nlohmann::json::parse(R"({
        "firebase": {"status": "UnavailableUpdating", "latency": -1},
        "remote_config": {"fetch": "throttled", "fetch_latency": 2, "colour": "blue"},
        "attribution": {"media_source": "googleadwords_int", "callbacks": 2.5},
        "max": {"density": 3, "interstitial": {"fills": [false, true], "show": "sometimes", "ad_seconds": 7},
                "rewarded": {"shows": ["closed_early", "complete"], "reward_order": "hidden_then_reward"}},
        "app_events": {"covers": [{"at": 1, "seconds": 2}, {"at": "later"}]},
        "weather": {}
    })"));
    EXPECT_EQ(s.firebase.status, platform::DependencyStatus::UnavailableUpdating);
    // The negative latency is refused, which leaves the default of 0.2.
    EXPECT_DOUBLE_EQ(s.firebase.latency, 0.2);
    EXPECT_EQ(s.remoteConfig.fetch, platform::FetchOutcome::Throttled);
    EXPECT_DOUBLE_EQ(s.remoteConfig.fetchLatency, 2);
    EXPECT_EQ(s.attribution.mediaSource, "googleadwords_int");
    // 2.5 is not a whole number, so the default of 1 stays.
    EXPECT_EQ(s.attribution.callbacks, 1);
    EXPECT_FLOAT_EQ(s.max.density, 3);
    EXPECT_EQ(s.max.interstitial.fills, (std::vector<bool>{false, true}));
    EXPECT_EQ(s.max.interstitial.show, platform::ShowOutcome::Complete);
    EXPECT_DOUBLE_EQ(s.max.interstitial.adSeconds, 7);
    EXPECT_EQ(s.max.rewarded.shows,
              (std::vector<platform::ShowScript>{platform::ShowOutcome::ClosedEarly, platform::ShowOutcome::Complete}));
    EXPECT_EQ(s.max.rewarded.rewardOrder, platform::RewardOrder::HiddenThenReward);
    // The cover with a time of "later" is dropped alone; the valid one beside it stays.
    ASSERT_EQ(s.appEvents.covers.size(), 1u);
    for (const char* bad : {"firebase.latency", "remote_config.colour", "attribution.callbacks",
                            "max.interstitial.show", "app_events.covers", "scenario.weather"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, bad)) << bad;
}

TEST_F(ScenarioTest, ShowsReadPerPlacementWithTheirTimingAndBadOnesAreSkipped) {
    auto& s = platform::Scenario::Current();
    s.Apply(nlohmann::json::parse(R"({"max": {"rewarded": {
        "display_delay": 0.5, "reward_at": -1.5, "reward_when_closed_early": true,
        "shows": ["complete", {"outcome": "closed_early", "close_after": 1, "reward_at": 2}],
        "placements": {"PanelRevive_Accept": ["display_failed", {"display_delay": 2}],
                       "Shop_GetMoreMoney": [{"outcome": "sometimes"}]}
    }, "interstitial": {"shows": [{"reward_at": "soon"}], "display_delay": -1}}})"));
    const auto& r = s.max.rewarded;
    EXPECT_DOUBLE_EQ(r.displayDelay, 0.5);
    // Negative is valid here, as reward_at counts from the ad's close and -1.5 lies before it; a
    // negative display_delay is refused below.
    EXPECT_DOUBLE_EQ(r.rewardAt, -1.5);
    EXPECT_TRUE(r.rewardWhenClosedEarly);
    platform::ShowScript early{platform::ShowOutcome::ClosedEarly};
    early.closeAfter = 1;
    early.rewardAt = 2;
    EXPECT_EQ(r.shows, (std::vector<platform::ShowScript>{platform::ShowOutcome::Complete, early}));
    ASSERT_EQ(r.placementShows.count("PanelRevive_Accept"), 1u);
    // The entry names no outcome, so it must equal a default script with just the delay changed.
    platform::ShowScript late;
    late.displayDelay = 2;
    EXPECT_EQ(r.placementShows.at("PanelRevive_Accept"),
              (std::vector<platform::ShowScript>{platform::ShowOutcome::DisplayFailed, late}));
    // With its single entry refused, the placement gets no key at all, not an empty list.
    EXPECT_EQ(r.placementShows.count("Shop_GetMoreMoney"), 0u);
    EXPECT_TRUE(s.max.interstitial.shows.empty());
    EXPECT_DOUBLE_EQ(s.max.interstitial.displayDelay, 0);
    for (const char* bad : {"rewarded.placements.Shop_GetMoreMoney", "interstitial.shows", "interstitial.display_delay"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, bad)) << bad;
}

TEST_F(ScenarioTest, AFileThatIsNotAJsonObjectLeavesTheDefaults) {
    // The process id keeps test processes running side by side from sharing the file.
    const auto file = std::filesystem::temp_directory_path() / ("fifteen-scenario-" + std::to_string(::getpid()) + ".json");
    for (const char* text : {"[1, 2]", "{broken", ""}) {
        // The unnamed stream is closed at the end of this statement, so the text is flushed to the
        // file before LoadFile reads it.
        std::ofstream(file) << text;
        EXPECT_FALSE(platform::Scenario::Current().LoadFile(file)) << text;
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(platform::Scenario::Current().LoadFile(file));
    EXPECT_EQ(platform::Scenario::Current().remoteConfig.fetch, platform::FetchOutcome::Success);
    // Three bad texts and the removed file give 3 + 1 = 4 errors.
    EXPECT_EQ(log().CountLevel(engine::LogLevel::Error), 4);
}

}  // namespace
}  // namespace fifteen::testing

namespace fifteen::testing {
namespace {

// The example beside the settings, in the source tree.
std::filesystem::path ExampleScenario() {
    const auto file = std::filesystem::path(FIFTEEN_SOURCE_DIR) / "config" / "scenario-example.json";
    // An empty path stands for a missing file, and the test below stops on it before loading.
    return std::filesystem::exists(file) ? file : std::filesystem::path{};
}

TEST_F(ScenarioTest, TheExampleScenarioReadsWithoutAWarning) {
    const auto file = ExampleScenario();
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(platform::Scenario::Current().LoadFile(file));
    // Zero warnings means no entry was unknown or refused.
    EXPECT_EQ(log().CountLevel(engine::LogLevel::Warning), 0);
    EXPECT_EQ(platform::Scenario::Current().attribution.mediaSource, "googleadwords_int");
}

}  // namespace
}  // namespace fifteen::testing
