/*
 * Draws the rating panel, the update popup and the offline panel, and saves a picture of each
 * state. The service fixture supplies the running game and the finger taps, the render fixture the
 * OpenGL drawing. A picture passes when it holds more than eight colours, which a blank frame
 * would not, and when Save returns a non-empty result.
 */
#include "game/services/ratingpanel/PanelRating.h"
#include "game/services/ratingpanel/PanelRatingBuilder.h"
#include "tests/game/services/PeripheryFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace fifteen::testing {
namespace {

class PanelRatingScreenshotTest : public PeripheryFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        // A skip in SetUp leaves out the test body, but TearDown still runs, so TearDownRender is
        // also called after a failed SetUpRender.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }
    void TearDown() override {
        // Rendering ends while the engine that PeripheryFixture::TearDown destroys still exists.
        TearDownRender();
        PeripheryFixture::TearDown();
    }
};

TEST_F(PanelRatingScreenshotTest, BothStepsOfTheRatingPanel) {
    Start({{"level_show_rate", 1}});
    PanelRating* panel = BuildPanelRating();
    ASSERT_TRUE(panel->ShowIfSatisfiedCondition(3, true));
    Step();
    TapOn(panel->_btnArray[3].get());
    Run(0.6);
    EXPECT_GT(DistinctColours(), 8) << "the star step looks blank";
    EXPECT_FALSE(Save("rating-panel-stars").empty());
    TapOn(panel->_btnRate.get());
    Run(0.2);
    ASSERT_TRUE(panel->_step2->activeSelf());
    EXPECT_GT(DistinctColours(), 8) << "the feedback step looks blank";
    EXPECT_FALSE(Save("rating-panel-feedback").empty());
}

TEST_F(PanelRatingScreenshotTest, TheUpdatePopupAndTheOfflinePanel) {
    scenario().app.version = "1.0";
    // Start uses up 2 s of this timeline, so the popup is pictured with the network up; the tap
    // and 1.5 s more pass the 3 s mark.
    scenario().device.networkTimeline = {{3, platform::NetworkReachability::NotReachable}};
    Start({{"force_update_game_info", R"({"isEnabled": true, "minVersion": "1.1"})"}, {"offline_play_on_off", true}});
    ASSERT_TRUE(Update().updatePopup->activeSelf());
    EXPECT_GT(DistinctColours(), 8) << "the update popup looks blank";
    EXPECT_FALSE(Save("update-popup").empty());
    TapOn(Update().updateButton.get());
    Run(1.5);
    ASSERT_TRUE(Offline().IsShow());
    EXPECT_GT(DistinctColours(), 8) << "the offline panel looks blank";
    EXPECT_FALSE(Save("offline-panel").empty());
}

}  // namespace
}  // namespace fifteen::testing
