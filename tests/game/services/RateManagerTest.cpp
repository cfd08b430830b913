/*
 * Checks the rating popup that result scenes show, and how it holds back interstitial ads. A test
 * sets whether the player is organic or paid, starts the services and calls Visit, which loads a
 * scene with a new popup and asks it whether to show. The visit count, the ad gate and the closed
 * state outlast the single popup, so the order of visits matters. Five stars go to a review
 * client, either the WorkingReview set here or the simulated platform's, and a failed review opens
 * the store page.
 */
#include "engine/data/SaveStore.h"
#include "game/services/AdsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/rate/RateManager.h"
#include "game/services/rate/RatePopupBuilder.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using ZK::Rate::RateManager;

// A review service that prepares and launches without error, counting the launches.
class WorkingReview : public ZK::Rate::ReviewClient {
public:
    int launches = 0;
    // The answer is already complete when it is returned, so a test with this client has no review
    // latency to wait for.
    engine::Completion<ZK::Rate::ReviewFlow> RequestReviewFlow() override {
        engine::Completion<ZK::Rate::ReviewFlow> answer;
        answer.Complete({true, {"review"}, ""});
        return answer;
    }
    engine::Completion<bool> LaunchReviewFlow(const ZK::Rate::ReviewInfo&) override {
        ++launches;
        engine::Completion<bool> answer;
        answer.Complete(true);
        return answer;
    }
};

class RateManagerTest : public ServicesFixture {
protected:
    // The hide event, the banner flag and the review client are static and outlive the engine. A
    // handler may hold a reference to a local variable of its test, so it must be gone before the
    // next test raises the event.
    void TearDown() override {
        RateManager::OnHide.Clear();
        RateManager::IsHideBannerByRate = false;
        ZK::Rate::ReviewClient::Set(nullptr);
        ServicesFixture::TearDown();
    }

    // The services with these server values, fetched.
    void Start(bool paid, const nlohmann::json& remote = nlohmann::json::object()) {
        // The player counts as already classified before the services start, so no attribution
        // answer has to arrive first.
        AttributionManager::SetIsUserOrganic(!paid);
        AttributionManager::SetIsCheckedUserOrganic(true);
        platform::RemoteConfig::Get().SetServerValues(remote);
        StartServices();
        Run(2);
    }
    // One visit of a result scene: a fresh popup asked whether to show.
    RateManager& Visit() {
        // Scene indexes start at 501 and are not reused within a test, so each visit registers and
        // loads a scene of its own.
        const int index = ++visits_;
        engine::SceneTable::Register(index, "Result" + std::to_string(index),
                                     [](engine::Scene&) { ZK::Rate::BuildRatePopup(); });
        engine::SceneManager::LoadScene(index);
        // The load needs a frame before I() gives the popup of the new scene. Use the returned
        // reference only until the next Visit loads another scene.
        Step();
        RateManager& popup = *RateManager::I();
        popup.CheckShowRate();
        return popup;
    }
    static bool Gate() { return AdsManager::Instance()->IsCanShowInterAds(); }
    static int StorePages() { return platform::Journal::Count("store", "OpenURL"); }

private:
    int visits_ = 500;
};

TEST_F(RateManagerTest, AnOrganicPlayerIsCountedAndLetsInterstitialsInButNeverSeesThePopup) {
    Start(false, {{"level_show_rate", 2}});
    EXPECT_FALSE(Gate());
    for (int visit = 1; visit <= 3; ++visit) {
        // The rule of 2 is met from the second visit on, yet the popup stays hidden for an organic
        // player. The visit is counted all the same and opens the interstitial gate.
        EXPECT_FALSE(Visit().IsShow()) << visit;
        EXPECT_EQ(RateManager::CountCallRate(), visit);
        EXPECT_TRUE(Gate());
    }
    // Classified as paid later: the count is already past the rule.
    AttributionManager::SetIsUserOrganic(false);
    EXPECT_TRUE(Visit().IsShow());
    EXPECT_TRUE(RateManager::IsHideBannerByRate);
}

TEST_F(RateManagerTest, APaidPlayerSeesThePopupAtTheVisitTheRemoteRuleNames) {
    struct Case {
        std::int64_t rule;
        int visit;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        Restart();
        // Restart keeps the database, so the visit count of the previous case would carry over.
        // The deletion comes before Start, which sets the attribution flags anew.
        engine::SaveStore::Current().DeleteAll();
        Start(true, {{"level_show_rate", c.rule}});
        int shownAt = 0;
        // The loop stops at the first visit that shows the popup. With rule 3, visits 1 and 2 find
        // it not due and visit 3 shows it; rules 0 and 1 both mean the first visit.
        for (int visit = 1; visit <= 4 && shownAt == 0; ++visit)
            if (Visit().IsShow()) shownAt = visit;
        EXPECT_EQ(shownAt, c.visit) << "level_show_rate " << c.rule;
        // A visit that found the popup not due opened the gate; one that showed it waits for it to close.
        EXPECT_EQ(Gate(), c.visit > 1) << "level_show_rate " << c.rule;
    }
}

TEST_F(RateManagerTest, TheSwitchOffKeepsThePopupAwayFromPaidPlayers) {
    Start(true, {{"level_show_rate", 1}, {"rating_filter_on_off", false}});
    // The popup would be due at this first visit, so the switch alone keeps it away. The gate
    // opens as it does for a popup that is not due.
    EXPECT_FALSE(Visit().IsShow());
    EXPECT_TRUE(Gate());
}

TEST_F(RateManagerTest, TheBackdropClosesOnlyAfterTheSlideInThenTheInterstitialAndTheMediumRectangleFollow) {
    Start(true, {{"level_show_rate", 1}});
    int hidden = 0;
    RateManager::OnHide.Add([&] { ++hidden; });
    engine::Time::SetTimeScale(0);  // the popup's animations run on real time
    RateManager& popup = Visit();
    // This click comes during the slide-in and is ignored; the same click after 0.3 s closes the
    // popup.
    popup.btnBackdrop->onClick.Raise();
    EXPECT_TRUE(popup.IsShow());
    Run(0.3);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1.f);
    EXPECT_FLOAT_EQ(popup.container->anchoredPosition().y, 0.f);
    popup.btnBackdrop->onClick.Raise();
    EXPECT_FALSE(popup.IsShow());
    // The gate opens at the moment of closing, while the canvas stays enabled until the slide-out
    // has ended.
    EXPECT_TRUE(Gate());
    EXPECT_TRUE(RateManager::IsCallShowRate());
    Run(0.3);
    EXPECT_FALSE(popup.canvas->enabled());
    EXPECT_EQ(platform::Journal::Count("max", "ShowInterstitial"), 1);
    // OnHide waits for the interstitial to finish, so it has not been raised yet although the
    // popup is gone.
    EXPECT_EQ(hidden, 0);
    Run(6);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(platform::Journal::Count("max", "ShowMRec"), 1);
    engine::Time::SetTimeScale(1);

    // Closed once: later visits neither show it nor count.
    const int count = RateManager::CountCallRate();
    EXPECT_FALSE(Visit().IsShow());
    EXPECT_EQ(RateManager::CountCallRate(), count);
}

TEST_F(RateManagerTest, ThreeStarsOpenTheFeedbackOnceFiveStarsReviewAndClose) {
    // The test keeps its own share of the client to read the launch count later.
    auto review = std::make_shared<WorkingReview>();
    ZK::Rate::ReviewClient::Set(review);
    Start(true, {{"level_show_rate", 1}});
    RateManager& popup = Visit();
    Run(0.3);
    popup.OnStarClick(2);
    EXPECT_TRUE(popup.showFB);
    EXPECT_FALSE(popup.titleObject->activeSelf());
    EXPECT_TRUE(popup.objSubmitGreen->activeSelf());
    int lit = 0;
    for (const auto& star : popup.starsOn) lit += star->activeSelf();
    EXPECT_EQ(lit, 3);
    Run(0.3);
    EXPECT_FLOAT_EQ(popup.feedbackObj->transform()->localScale().x, 1.f);
    EXPECT_FALSE(RateManager::IsRated());

    // The feedback form does not lock the stars: a later choice of five still launches the review,
    // marks the player as rated and closes the popup.
    popup.OnStarClick(4);
    Run(0.1);
    EXPECT_EQ(review->launches, 1);
    EXPECT_TRUE(RateManager::IsRated());
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(StorePages(), 0);
}

TEST_F(RateManagerTest, FiveStarsWithoutAReviewServiceOpenTheStorePageOnce) {
    // No client is set here, so the request goes to the simulated review service, which is told to
    // fail.
    scenario().review.request = platform::ReviewOutcome::Failure;
    Start(true, {{"level_show_rate", 1}});
    RateManager& popup = Visit();
    Run(0.3);
    popup.OnStarClick(4);
    // The review service answers after its latency, past the closing interstitial.
    Run(8);
    ASSERT_EQ(StorePages(), 1);
    EXPECT_EQ(platform::Journal::Find("store", "OpenURL").front()->detail["url"],
              "https://play.google.com/store/apps/details?id=com.example.fifteen");
    EXPECT_TRUE(RateManager::IsRated());
}

}  // namespace
}  // namespace fifteen::testing
