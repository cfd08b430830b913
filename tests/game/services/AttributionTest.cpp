/*
 * Checks how an install is classed as organic or paid. The class needs two answers that arrive in
 * either order: the list of paid sources from remote config and the media source from the
 * conversion data. Once both are there, the result is saved and announced once per run; a later
 * run announces the saved result without waiting for the list. Tests script the two answers and
 * their delays, then compare the announcement with the stored state.
 */
#include "engine/data/SaveStore.h"
#include "game/services/AttributionManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class AttributionTest : public ServicesFixture {
protected:
    struct Announced {
        int count = 0;
        std::string mediaSource;
        // Starts as true, so a false seen later can only have come from the listener.
        bool organic = true;
    };

    // Starts a run; the listener lives on the services object.
    Announced& Start() {
        engine::GameObject* services = StartServices();
        // Resets the one member that all references from Start() share, so a reference taken in an
        // earlier run shows the new run's values too.
        announced_ = {};
        AttributionManager::OnAttributionDataProcessed.Add(services->transform(),
                                                           [this](const std::string& source, bool organic) {
                                                               ++announced_.count;
                                                               announced_.mediaSource = source;
                                                               announced_.organic = organic;
                                                           });
        return announced_;
    }

    // Takes the raw text, so a test can also send an empty, broken or mixed list.
    void Remote(const std::string& paidSources) {
        platform::RemoteConfig::Get().SetServerValues({{"MEDIA_SOURCE_NON_ORGANIC", paidSources}});
    }

    Announced announced_;
};

TEST_F(AttributionTest, APaidInstallIsClassifiedWhicheverOfListAndConversionComesFirst) {
    struct Case {
        const char* name;
        double fetchLatency;
        double conversionLatency;
    };
    for (const Case& c : {Case{"list first", 0.2, 3.0}, Case{"conversion first", 3.0, 0.2}}) {
        Restart();
        engine::SaveStore::Current().DeleteAll();
        scenario().remoteConfig.fetchLatency = c.fetchLatency;
        scenario().attribution.latency = c.conversionLatency;
        scenario().attribution.mediaSource = "googleadwords_int";
        Remote(R"(["googleadwords_int","Facebook Ads"])");
        Announced& a = Start();
        // After two seconds the answer with a 0.2 second delay is in and the one with 3.0 is not,
        // so nothing may be announced yet. Three more seconds bring the second answer.
        Run(2);
        EXPECT_EQ(a.count, 0) << c.name;
        EXPECT_TRUE(AttributionManager::IsUserOrganic()) << c.name;
        Run(3);
        EXPECT_EQ(a.count, 1) << c.name;
        EXPECT_FALSE(a.organic) << c.name;
        EXPECT_EQ(a.mediaSource, "googleadwords_int") << c.name;
        EXPECT_FALSE(AttributionManager::IsUserOrganic()) << c.name;
        EXPECT_TRUE(AttributionManager::IsCheckedUserOrganic()) << c.name;
        EXPECT_EQ(AttributionManager::MediaSource(), "googleadwords_int") << c.name;
    }
}

TEST_F(AttributionTest, MediaSourcesAreComparedWholeAndExactly) {
    struct Case {
        std::optional<std::string> source;
        const char* list;
        bool organic;
        const char* saved;
    };
    // A missing media source is stored as the word organic, and that word is compared like any
    // other, so a list holding it makes the install paid. Different letter case and partial
    // matches do not count. A list that is empty, not JSON or holds a non-string entry counts as
    // no list, even when the source is in it.
    for (const Case& c : {Case{std::nullopt, R"(["googleadwords_int"])", true, "organic"},
                          Case{std::nullopt, R"(["organic"])", false, "organic"},
                          Case{"GoogleAdwords_Int", R"(["googleadwords_int"])", true, "GoogleAdwords_Int"},
                          Case{"googleadwords", R"(["googleadwords_int"])", true, "googleadwords"},
                          Case{"videonetwork_int", "", true, "videonetwork_int"},
                          Case{"videonetwork_int", "not json", true, "videonetwork_int"},
                          Case{"videonetwork_int", R"(["videonetwork_int", 3])", true, "videonetwork_int"}}) {
        Restart();
        engine::SaveStore::Current().DeleteAll();
        scenario().attribution.mediaSource = c.source;
        Remote(c.list);
        Announced& a = Start();
        Run(3);
        EXPECT_EQ(a.count, 1) << c.list;
        EXPECT_EQ(AttributionManager::IsUserOrganic(), c.organic) << c.list;
        EXPECT_EQ(AttributionManager::MediaSource(), c.saved) << c.list;
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[AttributionManager] "));
}

TEST_F(AttributionTest, LaterRunsAnnounceTheStoredResultWithoutWaitingForTheList) {
    scenario().attribution.mediaSource = "googleadwords_int";
    Remote(R"(["googleadwords_int"])");
    Start();
    Run(3);
    ASSERT_FALSE(AttributionManager::IsUserOrganic());

    Restart();
    // With the fetch failing and no source reported, a fresh classification could not give paid,
    // so the values below must come from the saved data.
    scenario().remoteConfig.fetch = platform::FetchOutcome::Failure;
    // The source left the list meanwhile: a classified install is never revised.
    scenario().attribution.mediaSource = std::nullopt;
    Announced& a = Start();
    Run(3);
    EXPECT_EQ(a.count, 1);
    EXPECT_FALSE(a.organic);
    EXPECT_EQ(a.mediaSource, "googleadwords_int");
    EXPECT_TRUE(log().Contains("User status already checked. Firing event with stored data."));
}

TEST_F(AttributionTest, WithoutASuccessfulFetchTheInstallStaysOrganicAndUnclassified) {
    scenario().remoteConfig.fetch = platform::FetchOutcome::Throttled;
    scenario().attribution.mediaSource = "googleadwords_int";
    Announced& a = Start();
    Run(5);
    EXPECT_EQ(a.count, 0);
    EXPECT_TRUE(AttributionManager::IsUserOrganic());
    // The organic answer above is just the default; this flag tells that no classification has
    // taken place.
    EXPECT_FALSE(AttributionManager::IsCheckedUserOrganic());
}

TEST_F(AttributionTest, OnlyTheFirstConversionDataOfARunCounts) {
    scenario().attribution.callbacks = 3;
    scenario().attribution.mediaSource = "googleadwords_int";
    Remote(R"(["googleadwords_int"])");
    Announced& a = Start();
    Run(4);
    // Confirms that all three callbacks arrived, so the single announcement is due to the later
    // ones being ignored.
    EXPECT_EQ(platform::Journal::Count("attribution", "onConversionDataSuccess"), 3);
    EXPECT_EQ(a.count, 1);
}

TEST_F(AttributionTest, ConversionFailureOrUnreadableDataClassifiesNothing) {
    scenario().attribution.outcome = platform::ConversionOutcome::Failure;
    Announced& a = Start();
    Run(3);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(platform::Journal::Count("attribution", "AFLog"), 1);

    Restart();
    scenario().attribution.rawConversionData = "{broken";
    Announced& b = Start();
    Run(3);
    EXPECT_EQ(b.count, 0);
    EXPECT_FALSE(AttributionManager::IsCheckedUserOrganic());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[AttributionManager] Conversion data is not a JSON object"));
}

TEST_F(AttributionTest, AttributionStartsOnlyOnceTheAdMediationIsReady) {
    scenario().max.initLatency = 2.0;
    Start();
    // 1.5 seconds is short of the 2.0 second start of the mediation, and 2.5 in total is past it,
    // so the count goes from 0 to 1.
    Run(1.5);
    EXPECT_EQ(platform::Journal::Count("attribution", "StartSDK"), 0);
    Run(1.0);
    EXPECT_EQ(platform::Journal::Count("attribution", "StartSDK"), 1);
}

}  // namespace
}  // namespace fifteen::testing
