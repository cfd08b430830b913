/*
 * Drives the rating panel by taps and checks where a choice of stars leads. Five stars start a
 * store review by themselves, with the store page as the way out when the review fails; fewer
 * stars wait for the rate button and lead to a feedback step. The tests open the panel through
 * Open, which keeps it in panel_ for the helpers, and then read the journal for reviews and store
 * pages. Whether the panel is offered again depends on a rated flag that the tests follow across
 * restarts.
 */
#include "game/services/ratingpanel/InAppReview.h"
#include "game/services/ratingpanel/PanelRating.h"
#include "game/services/ratingpanel/PanelRatingBuilder.h"
#include "tests/game/services/PeripheryFixture.h"

namespace fifteen::testing {
namespace {

class PanelRatingTest : public PeripheryFixture {
protected:
    PanelRating& Open(const nlohmann::json& remote = {{"level_show_rate", 3}}) {
        Start(remote);
        panel_ = BuildPanelRating();
        Step();
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void. Level 5 meets the default rule of 3.
        EXPECT_TRUE(panel_->ShowIfSatisfiedCondition(5, true));
        Step();
        return *panel_;
    }
    // Stars count from 0, so TapStar(4) presses the fifth. The tap itself already takes two
    // frames.
    void TapStar(int i) { TapOn(panel_->_btnArray[static_cast<std::size_t>(i)].get()); }
    int Lit() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += panel_->IsStarLit(i);
        return n;
    }
    bool Shown() const { return panel_->gameObject()->activeSelf(); }
    static int Reviews() { return platform::Journal::Count("review", "RequestReviewFlow"); }
    static int StorePages() { return platform::Journal::Count("store", "OpenURL"); }

    PanelRating* panel_ = nullptr;
};

TEST_F(PanelRatingTest, ItIsNotOfferedBelowTheRemoteLevel) {
    Start({{"level_show_rate", 3}});
    PanelRating* panel = BuildPanelRating();
    EXPECT_FALSE(panel->ShowIfSatisfiedCondition(2, true));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(PanelRating::IsCallShowRate());
    // With false as the second argument the answer is still yes and the call is noted in
    // IsCallShowRate, but the panel stays closed. The refusal at level 2 before it left that flag
    // unset.
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(3, false));
    EXPECT_TRUE(PanelRating::IsCallShowRate());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->ShowIfSatisfiedCondition(3, true));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->_step1->activeSelf());
    EXPECT_FALSE(panel->_step2->activeSelf());
    EXPECT_FALSE(panel->_btnRate->interactable());
}

TEST_F(PanelRatingTest, FiveStarsLightOneByOneAndStartOneReviewWithoutARatePress) {
    Open();
    TapStar(4);
    // The stars light with a delay between them, so shortly after the tap two of five are lit and
    // the rate button is still locked. By 0.4 s later the row is full and the review has been
    // requested.
    Run(0.15);
    EXPECT_EQ(Lit(), 2);
    EXPECT_FALSE(panel_->_btnRate->interactable());
    Run(0.4);
    EXPECT_EQ(Lit(), 5);
    EXPECT_EQ(Reviews(), 1);
    EXPECT_TRUE(PanelRating::IsRated());
    // Presses while the review runs start nothing more.
    TapStar(4);
    TapOn(panel_->_btnRate.get());
    Run(1);
    EXPECT_FALSE(Shown());
    // Extra time after the panel has closed, so that a second request set off by the repeated
    // presses would show up in the counts.
    Run(2);
    EXPECT_EQ(Reviews(), 1);
    EXPECT_EQ(platform::Journal::Count("review", "LaunchReviewFlowSucceeded"), 1);
    EXPECT_EQ(StorePages(), 0);
}

TEST_F(PanelRatingTest, AFailedReviewOpensTheStorePage) {
    // The review can fail at two points: when it is requested, or when a granted request is
    // launched. Both must end at the store page.
    const std::pair<platform::ReviewOutcome, platform::ReviewOutcome> failures[] = {
        {platform::ReviewOutcome::Failure, platform::ReviewOutcome::Success},
        {platform::ReviewOutcome::Success, platform::ReviewOutcome::Failure},
    };
    for (const auto& [request, launch] : failures) {
        Restart();
        scenario().review.request = request;
        scenario().review.launch = launch;
        Open();
        panel_->RateForUs(4);
        Run(3);
        const auto pages = platform::Journal::Find("store", "OpenURL");
        // Restart clears the journal, so the count of one belongs to this case alone.
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]->detail["url"], "market://details?id=com.example.fifteen");
        EXPECT_FALSE(Shown());
    }
}

TEST_F(PanelRatingTest, FewerStarsLeadToTheFeedbackStepWhoseButtonsEndItForGood) {
    for (const bool giveFeedback : {false, true}) {
        Restart();
        // The first pass ends with the player marked as rated, which would make Open's offer fail
        // in the second pass.
        PanelRating::SetIsRated(false);
        Open();
        TapStar(2);
        Run(0.4);
        EXPECT_EQ(Lit(), 3);
        ASSERT_TRUE(panel_->_btnRate->interactable());
        TapOn(panel_->_btnRate.get());
        EXPECT_FALSE(panel_->_step1->activeSelf());
        ASSERT_TRUE(panel_->_step2->activeSelf());
        TapOn(giveFeedback ? panel_->_btnGiveFeedback.get() : panel_->_btnNoThanks.get());
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(PanelRating::IsRated());
        EXPECT_EQ(Reviews(), 0);
        EXPECT_FALSE(panel_->ShowIfSatisfiedCondition(5, true));
    }
}

TEST_F(PanelRatingTest, LaterLeavesItOnOfferAndNeverEndsItAcrossARestart) {
    Open();
    TapOn(panel_->_btnLater.get());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(PanelRating::IsRated());
    // Closing with Later does not mark the player as rated, so the same panel can be offered again
    // in the same run.
    EXPECT_TRUE(panel_->ShowIfSatisfiedCondition(5, true));
    Step();
    TapOn(panel_->_btnNever.get());
    EXPECT_FALSE(Shown());

    Restart();
    Start({{"level_show_rate", 3}});
    // A new panel is built because Restart replaced the engine in which panel_ was made. Level 9
    // is well past the rule of 3, so the refusal comes from the stored choice.
    PanelRating* again = BuildPanelRating();
    EXPECT_FALSE(again->ShowIfSatisfiedCondition(9, true));
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(PanelRatingTest, ANewChoiceStopsTheOneStillLighting) {
    Open();
    TapStar(4);
    Run(0.1);
    // The second star is pressed while the row of five is still filling. If the first sequence
    // went on, it would reach five stars and request a review.
    TapStar(1);
    Run(1);
    EXPECT_EQ(Lit(), 2);
    EXPECT_EQ(Reviews(), 0);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(PanelRating::IsRated());
}

TEST_F(PanelRatingTest, WithoutTheReviewComponentThePanelStillCloses) {
    Open();
    engine::Object::Destroy(InAppReview::Instance()->gameObject()->GetComponent<InAppReview>());
    // Destroy takes effect with the frame, so Instance() is checked after a step.
    Step();
    ASSERT_EQ(InAppReview::Instance(), nullptr);
    panel_->RateForUs(4);
    Run(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "there is no InAppReview"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Reviews(), 0);
}

}  // namespace
}  // namespace fifteen::testing
