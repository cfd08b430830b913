/*
 * Plays one round from its first lobby through a lost level to the second lobby, and checks what
 * the player sees of the round's progress on the way. The launch, the clock and the taps come from
 * RunningGame; the helpers here find live UI objects and compare their state with the pixels of
 * the frame just drawn. The steps form one chain, since the statuses in the second lobby depend on
 * the level lost before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UINodeRound.h"
#include "game/core/UIRoundBar.h"
#include "game/core/UIRoundLevel.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/ui/ShellUi.h"
#include "tests/app/screens/RunningGame.h"

namespace fifteen::testing {
namespace {

// Adds lookups over the live objects to the running game. They count what is active and enabled,
// so an object that exists but is hidden is treated as absent.
class RoundBarScreenTest : public RunningGame {
protected:
    // Null means that no bar is showing, which the test uses to prove that play hides it.
    static UIRoundBar* Bar() {
        for (UIRoundBar* bar : engine::Object::FindObjectsOfType<UIRoundBar>())
            if (bar->isActiveAndEnabled()) return bar;
        return nullptr;
    }
    static bool ButtonShown(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == name && button->isActiveAndEnabled()) return true;
        return false;
    }
    static engine::Rect ScreenRect(const engine::GameObject* go) {
        return go->GetComponent<engine::RectTransform>()->screenRect();
    }

    // The bar as drawn: the title, the list's nodes in the colour of their status, no node beyond it.
    void ExpectBar(const std::string& shot, const std::vector<UIRoundBar::Status>& statuses) {
        Draw(shot);
        UIRoundBar* bar = Bar();
        ASSERT_NE(bar, nullptr) << "no round bar on " << shot;
        EXPECT_EQ(bar->tmpRound->text, "round 1");
        // A flat box has one colour and hard-edged text on it two, so more than two calls for the
        // blended edges of real glyphs.
        EXPECT_GT(DistinctColours(ScreenRect(bar->tmpRound->gameObject()), 2), 2) << "the title is not drawn";
        // Indexed by the numeric value of the status, so the order here has to follow the enum's.
        const engine::Color looks[] = {ShellUi::kYellow, ShellUi::kGreen, engine::Color::Hex(0xE74C3C),
                                       ShellUi::kGrey};
        for (std::size_t i = 0; i < bar->listNodes.size(); ++i) {
            UINodeRound* node = bar->listNodes[i].get();
            ASSERT_NE(node, nullptr);
            // With three statuses, the nodes from index 3 on must be inactive.
            if (i >= statuses.size()) {
                EXPECT_FALSE(node->gameObject()->activeInHierarchy())
                    << "node " << i << " is beyond the list";
                continue;
            }
            ASSERT_TRUE(node->gameObject()->activeInHierarchy()) << "node " << i;
            EXPECT_EQ(node->tmpRound->text, std::to_string(i + 1));
            const auto status = static_cast<std::size_t>(statuses[i]);
            // The node's number is drawn over its fill, so a 30 per cent share of the status
            // colour is enough.
            EXPECT_GT(ShareOf(ScreenRect(node->gameObject()), looks[status]), 0.3f)
                << shot << ": node " << i << " is not drawn as status " << status;
        }
    }
};

// A round of three: tug of war lost and skipped, then red light, green light's lobby. Each lobby shows
// the bar, the result scene the level just played.
TEST_F(RoundBarScreenTest, EachLobbyShowsTheRoundAndTheResultTheLevelJustPlayed) {
    using S = UIRoundBar::Status;
    // The numbers are scene indices in the order of play: 6 is the first lobby awaited and 2 the
    // second.
    if (!Launch(720, 1280, R"({"list_level_index": "[6,2,3]"})")) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(ArriveInLobby(6));
    ExpectBar("round_bar_first_lobby", {S::Playing, S::Lock, S::Lock});

    TapButton("BtnStart");
    // Nothing is tapped after the start, so the level is lost by itself; 90 seconds of game time
    // is the limit for that.
    ASSERT_TRUE(RunUntil([] { return ButtonShown("BtnNoThanks"); }, 90)) << "the level was never lost";
    EXPECT_EQ(Bar(), nullptr) << "the bar stays in play";
    Seconds(1);
    TapButton("BtnNoThanks");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kResultSceneIndex; }, 30));
    Seconds(2);
    Draw("round_level_result");
    auto* label = engine::Object::FindObjectOfType<UIRoundLevel>();
    ASSERT_NE(label, nullptr) << "the result scene shows no round and level";
    EXPECT_EQ(label->_tmp->text, "Round 1\tLevel 1");
    EXPECT_GT(DistinctColours(ScreenRect(label->gameObject()), 2), 2) << "the label is not drawn";

    // The result scene may offer either button, and the tap goes to whichever is up.
    ASSERT_TRUE(RunUntil([] { return ButtonShown("BtnNext") || ButtonShown("BtnLoseIt"); }, 5));
    TapButton(ButtonShown("BtnNext") ? "BtnNext" : "BtnLoseIt");
    ASSERT_TRUE(ArriveInLobby(2)) << "the next level never came";
    // Declining the offer leaves the lost level as a failure, and the playing mark moves on by one
    // node.
    ExpectBar("round_bar_second_lobby", {S::Failure, S::Playing, S::Lock});
    EXPECT_EQ(Bar()->gameObject()->name(), "goRoundBar");

    // Play hides it.
    Tap({width() * 0.5f, height() * 0.75f});
    Seconds(1);
    EXPECT_EQ(Bar(), nullptr);
}

}  // namespace
}  // namespace fifteen::testing
