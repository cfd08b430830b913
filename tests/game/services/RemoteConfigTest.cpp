/*
 * Checks how remote values reach the game: from built-in defaults, from the values saved by an
 * earlier run, or from a fetch. A fetched value counts once it has been activated; it is then
 * checked against its declared type, saved under a RemoteVariable_ key and announced through
 * OnFetchDone. Most tests set the scenario and server values first, start the services and run
 * about three seconds to let the fetch end. Reads made before the first frame show what the game
 * sees without waiting for the network.
 */
#include <string>

#include "engine/data/SaveStore.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using K = EnumRemoteVariable;

class RemoteConfigTest : public ServicesFixture {
protected:
    RemoteConfigControl& Remote() { return *RemoteConfigControl::Instance(); }
};

TEST_F(RemoteConfigTest, ReadersHaveDefaultsFromTheFirstFrameAndNothingIsCachedWithoutAFetch) {
    scenario().remoteConfig.fetch = platform::FetchOutcome::Failure;
    StartServices();
    // The fallback of -1 is returned when the read itself fails, so 30 shows that the declared
    // default was found. No frame has run yet.
    EXPECT_EQ(Remote().GetLong(K::inter_ad_capping_time_user_organic, -1), 30);
    EXPECT_EQ(Remote().GetString(K::list_level_index), "[2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]");
    Run(3);
    EXPECT_TRUE(log().Contains("Fetch encountered an error."));
    EXPECT_TRUE(log().Contains("Fetch failed for unknown reason"));
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone);
    // A failed fetch must not save the defaults, or the next run would take them for fetched
    // values.
    EXPECT_FALSE(engine::SaveStore::Current().HasKey("RemoteVariable_list_level_index"));
}

TEST_F(RemoteConfigTest, AFetchedValueIsWhatTheNextRunSeesWhenItsFetchFails) {
    platform::RemoteConfig::Get().SetServerValues({{"inter_ad_capping_time_user_organic", 45}, {"list_level_index", "[3,2]"}});
    StartServices();
    Run(3);
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone);
    EXPECT_EQ(Remote().GetLong(K::inter_ad_capping_time_user_organic, -1), 45);

    Restart();
    // The second run's fetch brings no values, so 45 can only come from what the first run saved.
    // It is read once before any frame and again after the fetch has ended.
    scenario().remoteConfig.fetch = platform::FetchOutcome::Pending;
    StartServices();
    EXPECT_EQ(Remote().GetLong(K::inter_ad_capping_time_user_organic, -1), 45);
    EXPECT_EQ(Remote().GetString(K::list_level_index), "[3,2]");
    Run(3);
    EXPECT_TRUE(log().Contains("Latest Fetch call still pending."));
    EXPECT_EQ(Remote().GetLong(K::inter_ad_capping_time_user_organic, -1), 45);
}

TEST_F(RemoteConfigTest, OutcomesThatAreNotASuccessChangeNothing) {
    struct Case {
        platform::FetchOutcome outcome;
        const char* taskLine;
        const char* statusLine;
    };
    // The task and the fetch status are reported separately and need not agree: a pending fetch
    // has a task that completed successfully, and a cancelled one has the status of a failure.
    for (const Case& c : {Case{platform::FetchOutcome::Pending, "Fetch completed successfully!", "Latest Fetch call still pending."},
                          Case{platform::FetchOutcome::Throttled, "Fetch encountered an error.", "Fetch throttled until "},
                          Case{platform::FetchOutcome::Failure, "Fetch encountered an error.", "Fetch failed for unknown reason"},
                          Case{platform::FetchOutcome::Cancelled, "Fetch canceled.", "Fetch failed for unknown reason"}}) {
        Restart();
        // Failure and Cancelled share a status line, so a line left from the case before could
        // satisfy the check.
        log().Clear();
        scenario().remoteConfig.fetch = c.outcome;
        platform::RemoteConfig::Get().SetServerValues({{"open_ad_capping_time", 99}});
        StartServices();
        int raised = 0;
        // The listener is added after StartServices, when the instance exists, and before the
        // first frame, so no announcement can be missed.
        RemoteConfigControl::OnFetchDone.Add(RemoteConfigControl::Instance(), [&raised] { ++raised; });
        Run(3);
        EXPECT_TRUE(log().Contains(c.taskLine)) << c.taskLine;
        EXPECT_TRUE(log().Contains(c.statusLine)) << c.statusLine;
        EXPECT_EQ(raised, 0);
        // The server offers 99, but the read still gives the default of 30.
        EXPECT_EQ(Remote().GetLong(K::open_ad_capping_time, -1), 30);
    }
}

TEST_F(RemoteConfigTest, TheRefreshWaitsForActivationSoListenersSeeTheNewValues) {
    scenario().remoteConfig.activateLatency = 2.0;
    platform::RemoteConfig::Get().SetServerValues({{"level_show_rate", 7}});
    StartServices();
    std::int64_t seenInHandler = -1;
    int raised = 0;
    RemoteConfigControl::OnFetchDone.Add(RemoteConfigControl::Instance(), [&] {
        ++raised;
        // Reading inside the handler proves the order: the new value must be in place before the
        // event is raised.
        seenInHandler = Remote().GetLong(K::level_show_rate, -1);
    });
    Run(1.0);  // fetched, not yet active
    EXPECT_TRUE(log().Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Remote().GetLong(K::level_show_rate, -1), 2);
    // This brings the total to 3.5 s, past the activation latency of 2 s. Until then the default
    // of 2 was read.
    Run(2.5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seenInHandler, 7);
    EXPECT_EQ(engine::SaveStore::Current().GetInt64("RemoteVariable_level_show_rate", -1), 7);
    EXPECT_TRUE(log().Contains("RefreshProperties"));
}

TEST_F(RemoteConfigTest, AValueThatDoesNotReadInItsTypeIsLoggedAndTheDefaultIsUsed) {
    // These values test the conversion. The text '4' reads as a long, FALSE is accepted in
    // capitals and an array becomes its compact JSON text, but 12.5 is refused and not rounded.
    platform::RemoteConfig::Get().SetServerValues({{"inter_ad_capping_time_user_organic", "soon"},
                                                   {"open_ad_on_off", "maybe"},
                                                   {"mrec_ad_on_off", "FALSE"},
                                                   {"time_refresh_banner", 12.5},
                                                   {"level_show_rate", "4"},
                                                   {"list_level_index", nlohmann::json::array({4, 2})}});
    StartServices();
    Run(3);
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone);
    EXPECT_EQ(Remote().GetLong(K::inter_ad_capping_time_user_organic, -1), 30);
    // The fallbacks here are the opposite of the expected results, so a read that failed outright
    // could not pass by chance.
    EXPECT_TRUE(Remote().GetBool(K::open_ad_on_off, false));
    EXPECT_FALSE(Remote().GetBool(K::mrec_ad_on_off, true));
    EXPECT_EQ(Remote().GetLong(K::time_refresh_banner, -1), 15);
    EXPECT_EQ(Remote().GetLong(K::level_show_rate, -1), 4);
    EXPECT_EQ(Remote().GetString(K::list_level_index), "[4,2]");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "inter_ad_capping_time_user_organic = 'soon' is not a long"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "open_ad_on_off = 'maybe' is not a bool"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "time_refresh_banner = '12.5' is not a long"));
    // What is saved is the default that replaced the unreadable text, so the next run does not
    // meet the bad value again.
    EXPECT_EQ(engine::SaveStore::Current().GetInt64("RemoteVariable_inter_ad_capping_time_user_organic", -1), 30);
}

TEST_F(RemoteConfigTest, AReadInAnotherTypeOrOfAnUnknownKeyFailsWithALogLine) {
    StartServices();
    // Reading by name gives an empty optional on a wrong type or an unknown key. Reading by enum
    // returns the caller's fallback instead, as the 17 below shows.
    EXPECT_FALSE(Remote().GetLong("open_ad_on_off").has_value());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "open_ad_on_off is not declared as long"));
    EXPECT_FALSE(Remote().GetBool("no_such_key").has_value());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no remote key named no_such_key"));
    EXPECT_EQ(Remote().GetLong(K::open_ad_on_off, 17), 17);
}

TEST_F(RemoteConfigTest, ACachedValueOfTheWrongTypeReadsAsTheDefault) {
    // The bad text is stored before the services start and no frame runs, so the default of 30
    // comes from rejecting the saved value and not from a fetch.
    engine::SaveStore::Current().SetText("RemoteVariable_open_ad_capping_time", "many");
    StartServices();
    EXPECT_EQ(Remote().GetLong(K::open_ad_capping_time, -1), 30);
}

TEST_F(RemoteConfigTest, RefreshPeriodsAtOrBelowZeroAreRaisedToFiveSeconds) {
    struct Case {
        std::int64_t remote;
        std::int64_t read;
        bool warned;
    };
    // The limit applies to values at or below zero and is not a minimum of five: 0 and -3 become
    // 5, while 1 stays 1 without a warning.
    for (const Case& c : {Case{0, 5, true}, Case{-3, 5, true}, Case{1, 1, false}, Case{40, 40, false}}) {
        Restart();
        // The last two cases expect no warning, so those of the first two must be cleared away.
        log().Clear();
        platform::RemoteConfig::Get().SetServerValues({{"time_refresh_mrec_banner", c.remote}});
        StartServices();
        Run(3);
        EXPECT_EQ(Remote().GetRefreshSeconds(K::time_refresh_mrec_banner, 30), c.read) << c.remote;
        EXPECT_EQ(log().Contains(engine::LogLevel::Warning, "time_refresh_mrec_banner is"), c.warned) << c.remote;
    }
}

TEST_F(RemoteConfigTest, WithoutFirebaseNothingIsFetched) {
    scenario().firebase.status = platform::DependencyStatus::UnavailableMissing;
    StartServices();
    Run(3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    // The journal shows that the fetch was not even tried, which a check of the values alone could
    // not tell from a failed one.
    EXPECT_EQ(platform::Journal::Count("remote_config", "FetchAsync"), 0);
}

}  // namespace
}  // namespace fifteen::testing
