/*
 * Checks the simulated platform services: delayed callbacks, remote configuration, and ad loading
 * and showing. Calls return before their results, which arrive as frames pass, so a test requests,
 * steps time and then reads counters, the log or the journal. Ads go through a fixed order of
 * initialise, load, wait and show. ShowOnce wraps that order and turns the journal into a
 * ShowTimeline, with which the later tests compare scripted shows.
 */
#include "platform/Dispatcher.h"
#include "platform/FullscreenAdOverlay.h"
#include "platform/Journal.h"
#include "platform/MaxSdk.h"
#include "platform/RemoteConfig.h"
#include "platform/Secrets.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {
namespace {

class StandInsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Journal::Clear();
        // Secrets are shared state; one left registered would be masked in the next test's
        // journal, so they are cleared before and after.
        platform::Secrets::Clear();
    }
    void TearDown() override {
        platform::Secrets::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(StandInsTest, CallbacksComeLaterInPostingOrderAndDieWithTheirOwner) {
    auto& d = platform::Dispatcher::Get();
    std::vector<int> order;
    auto* owner = engine::GameObject::Create("Owner");
    d.Post(0.1, [&] { order.push_back(2); });
    d.Post(0, [&] { order.push_back(1); });
    d.Post(0.1, [&] { order.push_back(3); });
    // Due in the next frame, but its owner is destroyed first, so 99 must not appear.
    d.Post(0, [&] { order.push_back(99); }, owner);
    engine::Object::DestroyImmediate(owner);
    // The inner callback is posted while the frame's callbacks run and waits for a later frame, so
    // 4 is missing after one Step, yet comes before the 0.1 s posts 2 and 3.
    d.Post(0, [&] { d.Post(0, [&] { order.push_back(4); }); });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    StepSeconds(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(StandInsTest, RemoteValuesReadInTheirTypeOnlyOnceActivated) {
    auto& rc = platform::RemoteConfig::Get();
    rc.SetDefaultsAsync({{"on", true}, {"count", std::int64_t{3}}});
    // Text "12" must read as a number later, the array as JSON text, and the null is skipped with
    // a warning.
    rc.SetServerValues(nlohmann::json{{"count", "12"}, {"list", nlohmann::json::array({1, 2})}, {"gone", nullptr}});
    bool fetched = false, activated = false;
    rc.FetchAsync(0, [&](platform::TaskStatus t) { fetched = t == platform::TaskStatus::Completed; });
    StepSeconds(1);
    ASSERT_TRUE(fetched);
    // Fetched values wait for activation, so the default 3 still shows.
    EXPECT_EQ(rc.GetValue("count").LongValue(), 3);
    rc.ActivateAsync([&](bool changed) { activated = changed; });
    StepSeconds(1);
    ASSERT_TRUE(activated);
    EXPECT_EQ(rc.GetValue("count").LongValue(), 12);
    EXPECT_EQ(rc.GetValue("list").StringValue(), "[1,2]");
    // The server sent no value for it, so the default remains after activation.
    EXPECT_EQ(rc.GetValue("on").BooleanValue(), true);
    EXPECT_FALSE(rc.GetValue("list").LongValue().has_value());
    EXPECT_FALSE(rc.GetValue("list").BooleanValue().has_value());
    EXPECT_EQ(rc.GetValue("unknown").source(), platform::ValueSource::Static);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "gone has no value"));
}

TEST_F(StandInsTest, AdsFillAsScriptedAndTheJournalMasksUnits) {
    platform::Secrets::Register("unit-secret-1234");
    auto& script = platform::Scenario::Current().max.interstitial;
    // One entry is taken per load, so the first load below fails and the second fills.
    script.fills = {false, true};
    auto& max = platform::MaxSdk::Get();
    int loaded = 0, failed = 0;
    max.interstitial.loaded.Add([&](const std::string&, const platform::AdInfo&) { ++loaded; });
    max.interstitial.loadFailed.Add([&](const std::string&, const platform::ErrorInfo&) { ++failed; });
    max.InitializeSdk();
    StepSeconds(0.5);
    ASSERT_TRUE(max.IsInitialized());
    max.LoadInterstitial("unit-secret-1234");
    StepSeconds(1);
    max.LoadInterstitial("unit-secret-1234");
    StepSeconds(1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(max.IsInterstitialReady("unit-secret-1234"));
    // The search covers the whole journal, so a unit written by some other call would be found
    // too.
    EXPECT_EQ(platform::Journal::Dump().find("unit-secret-1234"), std::string::npos);
    EXPECT_EQ(platform::Journal::Find("max", "LoadInterstitial").front()->detail["unit"], "****");
}

TEST_F(StandInsTest, ARewardedPlaceholderPaysOnlyWhenItRunsToItsEnd) {
    auto& script = platform::Scenario::Current().max.rewarded;
    script.shows = {platform::ShowOutcome::ClosedEarly, platform::ShowOutcome::Complete};
    auto& max = platform::MaxSdk::Get();
    int rewards = 0, hidden = 0;
    max.rewarded.receivedReward.Add([&](const std::string&, const platform::Reward&, const platform::AdInfo&) { ++rewards; });
    max.rewarded.hidden.Add([&](const std::string&, const platform::AdInfo&) { ++hidden; });
    max.InitializeSdk();
    StepSeconds(0.5);
    for (int i = 0; i < 2; ++i) {
        max.LoadRewardedAd("unit");
        StepSeconds(1);
        max.ShowRewardedAd("unit");
        Step();
        ASSERT_TRUE(max.placeholder().has_value());
        EXPECT_EQ(max.placeholder()->format, "REWARDED");
        auto& overlay = platform::FullscreenAdOverlay::Ensure();
        EXPECT_TRUE(overlay._screen->gameObject()->activeInHierarchy());
        // The caption shows the seconds left: 2 for the show that closes early, 5 for the full
        // one.
        EXPECT_EQ(overlay._caption->text, i == 0 ? "Rewarded ad - 2" : "Rewarded ad - 5");
        StepSeconds(1);
        EXPECT_EQ(overlay._caption->text, i == 0 ? "Rewarded ad - 1" : "Rewarded ad - 4");
        // 1 + 5 = 6 s outlast both shows.
        StepSeconds(5);
        EXPECT_FALSE(max.placeholder().has_value());
        EXPECT_FALSE(overlay._screen->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(rewards, 1);
    // Nothing pumps the device here, so the app was never paused.
    EXPECT_EQ(platform::Journal::Count("app", "Pause"), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "nothing pumps the device"));
}


// Times of the journal's entries for one rewarded show, from the show call.
struct ShowTimeline {
    // -1 marks an event that did not occur, since real times start at 0.
    double displayed = -1, hidden = -1, reward = -1;
    int rewards = 0;
};

class ShowScriptTest : public StandInsTest {
protected:
    ShowTimeline ShowOnce(const std::string& placement) {
        auto& max = platform::MaxSdk::Get();
        // A test may call this several times, and the service needs a single start.
        if (!max.IsInitialized()) {
            max.InitializeSdk();
            StepSeconds(0.5);
        }
        max.LoadRewardedAd("unit");
        StepSeconds(1);
        // Drops the entries of the load and of earlier shows, so the timeline holds this show's
        // events; the journal stays filled for the caller afterwards.
        platform::Journal::Clear();
        const double start = engine::Time::realtimeSinceStartup();
        max.ShowRewardedAd("unit", placement);
        // Covers the latest event in the tests, a reward at 8.5 s.
        StepSeconds(12);
        ShowTimeline t;
        for (const auto& e : platform::Journal::Entries()) {
            if (e.source != "max") continue;
            if (e.call == "OnAdDisplayed") t.displayed = e.time - start;
            if (e.call == "OnAdHidden") t.hidden = e.time - start;
            if (e.call == "OnAdReceivedReward") {
                t.reward = e.time - start;
                ++t.rewards;
            }
        }
        return t;
    }
};

TEST_F(ShowScriptTest, DisplayDelayAndRewardTimeFollowTheScript) {
    struct Case {
        const char* name;
        platform::ShowScript show;
        double displayed, hidden, reward;  // reward -1: none
    };
    using O = platform::ShowOutcome;
    // rewardAt counts from the close: a delay of 0.5 s, a run of 5 s and +3 give 8.5 s. A time
    // before the display moves up to it: 1 + 5 - 60 = -54 becomes 1.
    auto show = [](O outcome, double delay, double rewardAt, bool paysEarlyClose) {
        platform::ShowScript s{outcome};
        s.displayDelay = delay;
        s.rewardAt = rewardAt;
        s.rewardWhenClosedEarly = paysEarlyClose;
        return s;
    };
    // The format runs 5 s to its end and closes early after 2 s.
    const Case cases[] = {
        {"at the close", show(O::Complete, 0, 0, false), 0, 5, 5},
        {"after a display delay", show(O::Complete, 1.5, 0, false), 1.5, 6.5, 6.5},
        {"2 s before the close", show(O::Complete, 0, -2, false), 0, 5, 3},
        {"3 s after the close", show(O::Complete, 0.5, 3, false), 0.5, 5.5, 8.5},
        {"closed early pays nothing", show(O::ClosedEarly, 0, 0, false), 0, 2, -1},
        {"closed early, a faulty SDK pays 1 s later", show(O::ClosedEarly, 0, 1, true), 0, 2, 3},
        {"long before the start is at the display", show(O::Complete, 1, -60, false), 1, 6, 1},
    };
    for (const Case& c : cases) {
        // The nth show takes the nth entry.
        platform::Scenario::Current().max.rewarded.shows.push_back(c.show);
        const ShowTimeline t = ShowOnce("");
        // Frames are 1/60 s; an event lands in the first frame at or after its time.
        EXPECT_NEAR(t.displayed, c.displayed, 0.02) << c.name;
        EXPECT_NEAR(t.hidden, c.hidden, 0.02) << c.name;
        if (c.reward < 0) {
            // A missing reward is checked by its count, as there is no time to compare.
            EXPECT_EQ(t.rewards, 0) << c.name;
        } else {
            EXPECT_EQ(t.rewards, 1) << c.name;
            EXPECT_NEAR(t.reward, c.reward, 0.02) << c.name;
        }
    }
}

TEST_F(ShowScriptTest, APlacementTakesItsOwnOutcomesInOrderAndOthersTakeTheFormats) {
    auto& script = platform::Scenario::Current().max.rewarded;
    using O = platform::ShowOutcome;
    script.placementShows["PanelRevive_Accept"] = {O::ClosedEarly, O::Complete};
    script.shows = {O::DisplayFailed};
    script.show = O::Complete;
    int failed = 0;
    platform::MaxSdk::Get().rewarded.displayFailed.Add(
        [&](const std::string&, const platform::ErrorInfo&, const platform::AdInfo&) { ++failed; });
    EXPECT_EQ(ShowOnce("PanelRevive_Accept").rewards, 0);  // its first: closed early
    // The failed entry of the format's list is still unused: a placement with its own list does
    // not consume it.
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ShowOnce("Shop_GetMoreMoney").rewards, 0);   // the format's first: display failed
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ShowOnce("PanelRevive_Accept").rewards, 1);  // its second: complete
    EXPECT_EQ(ShowOnce("PanelRevive_Accept").rewards, 1);  // its list ran out; the format's default
    // The format's one entry was spent above, so its default, Complete, pays.
    EXPECT_EQ(ShowOnce("Shop_GetMoreMoney").rewards, 1);
    // ShowOnce cleared the journal before its show, so what is found here belongs to the last
    // call.
    const auto shows = platform::Journal::Find("max", "ShowRewardedAd");
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back()->detail["placement"], "Shop_GetMoreMoney");
}

}  // namespace
}  // namespace fifteen::testing
