/*
 * Plays the red light level to check what happens to the contestants: the player's mark, shot and
 * velocity, the bots' deaths and speeds, and the skin and shop around them. Most tests boot the
 * level, tap to begin, then step frames until the doll reaches the phase they need. Two flags on
 * the doll steer this: animcor marks the red light, and isStartCountDie the later moment from
 * which moving is punished. Some tests write the clock directly to force a time-out or to keep one
 * away.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/math/VectorMath.h"
#include "engine/ui/Button.h"
#include "game/minigames/game01_redgreenlight/FieldLayout.h"
#include "game/shell/characters/Character.h"
#include "game/shell/shop/PanelShop.h"
#include "tests/game/game01_redgreenlight/RedGreenLightFixture.h"

namespace {

using fifteen::testing::RedGreenLightFixture;

class RedGreenLightContestantsTest : public RedGreenLightFixture {
protected:
    // Only direct children are counted. The search is limited to position 0, so a name matches
    // when it starts with the prefix, whatever follows it.
    static int BloodSplashes(const engine::Component* contestant) {
        int n = 0;
        for (engine::Transform* child : contestant->transform()->Children())
            n += child->gameObject()->name().rfind("bloodeefect", 0) == 0;
        return n;
    }
};

// Spotted just before the line, the player runs on across it: the shot still comes and nothing is won.
TEST_F(RedGreenLightContestantsTest, ASpottedPlayerCrossingTheLineDoesNotWin) {
    Boot();
    TapToPlay();
    ASSERT_TRUE(StepUntil([] { return Doll()->isStartCountDie; }, 60 * 6));
    // Placed 1.5 m short of the line with the window already open, so the first step forward marks
    // the player before the line is reached.
    Player()->thisRigidbody->SetPosition({0, 0, Game1::FieldLayout::kFinishLineZ - 1.5f});
    KeyDown(engine::Key::W);
    ASSERT_TRUE(Player()->isWillDie);
    StepSeconds(1.2);
    KeyUp(engine::Key::W);
    // Makes sure the line really was crossed, without which the missing win below would prove
    // nothing.
    ASSERT_GT(Player()->transform()->position().z, Game1::FieldLayout::kFinishLineZ + 1.f);
    EXPECT_FALSE(Player()->isWin);
    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 60 * 5));
    EXPECT_TRUE(Player()->isDie);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    // A win takes 7 s of celebration before the result scene, so 8 s would bring a wrongly counted
    // one to light.
    StepSeconds(8);
    EXPECT_EQ(ActiveIndex(), Game1::kSceneIndex) << "no win came in while the offer was open";
}

// Shot while running, the player's body keeps the velocity it had: nothing stops it dead.
TEST_F(RedGreenLightContestantsTest, AShotPlayerKeepsTheVelocityItHad) {
    Boot();
    TapToPlay();
    ASSERT_TRUE(StepUntil([] { return Doll()->isStartCountDie; }, 60 * 6));
    KeyDown(engine::Key::W);
    ASSERT_TRUE(Player()->isWillDie);
    ASSERT_TRUE(StepUntil([] { return Player()->isDie; }, 60 * 3));
    // Read in the frame the death is first seen and before the key is released, so it is the
    // running speed at the shot.
    const engine::Vector3 running = Player()->thisRigidbody->velocity();
    KeyUp(engine::Key::W);
    StepSeconds(0.5);
    // Rules out a player who was already standing still, for whom the comparison below would pass
    // by itself.
    EXPECT_GT(running.z, 0.5f);
    EXPECT_NEAR(Player()->thisRigidbody->velocity().z, running.z, 0.05f);
}

// A red light and the end of the time can both catch a bot in the same moment: it dies once.
TEST_F(RedGreenLightContestantsTest, ABotIsShotOnceWhenRedLightAndTheTimeOutBothCatchIt) {
    Boot();
    TapToPlay();
    ASSERT_TRUE(StepUntil([] { return Doll()->animcor; }, 60 * 6));
    // One more frame lets the red light pick its bots before they are sorted below.
    Step();
    std::map<const AIPlayer*, bool> spared;
    for (const AIPlayer* bot : Bots())
        if (!bot->win) spared[bot] = !bot->die && bot->onetime;
    // Ends the time while the red light's own shots are still pending, so the two causes overlap.
    Ui()->timeCountDown = 0.f;
    int both = 0;
    // Adds up the true values, which are the bots the red light had let go.
    for (const auto& [bot, free] : spared) both += free;
    ASSERT_GT(both, 5) << "bots that the red light spared and the time-out then caught";
    StepSeconds(2.5);
    for (const auto& [bot, free] : spared) {
        EXPECT_TRUE(bot->IsShot()) << bot->gameObject()->name();
        // Checked for bots caught by either cause, since a second catch would show as a second
        // splash.
        EXPECT_EQ(BloodSplashes(bot), 1) << bot->gameObject()->name();
    }
    std::vector<engine::Ref<AIPlayer>> shot;
    // These references compare equal to null once the bot is destroyed. The plain pointers in the
    // map would dangle after the wait below, so the references are taken first.
    for (const auto& [bot, free] : spared) shot.emplace_back(const_cast<AIPlayer*>(bot));
    StepSeconds(7);
    for (const auto& bot : shot) EXPECT_EQ(bot, nullptr) << "removed 7 s after the shot";
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(RedGreenLightContestantsTest, ThePlayerStandsWhereItIsWhileTheCrowdRunsPast) {
    Boot();
    TapToPlay();
    const engine::Vector3 start = Player()->transform()->position();
    StepSeconds(20);
    // A player without input must not be pushed along by the bots running past.
    EXPECT_LT(engine::Vec3::Distance(Player()->transform()->position(), start), 0.05f);
    int ahead = 0;
    for (const AIPlayer* bot : Bots()) ahead += bot->transform()->position().z > start.z + 5.f;
    EXPECT_GT(ahead, 5);
}

TEST_F(RedGreenLightContestantsTest, ClosingTheShopDressesThePlayerInTheEquippedSkin) {
    Boot();
    Plinkar::CharacterSkin* skin = Player()->character->Skin().get();
    EXPECT_EQ(static_cast<int>(skin->skinType), Data().skinEquippedIndex);
    Data().skinEquippedIndex = 7;
    PanelShop::OnShowHide.Raise(true);
    // Changing the saved index or opening the shop does not dress the player yet; the new skin
    // arrives on closing.
    EXPECT_NE(static_cast<int>(skin->skinType), 7);
    PanelShop::OnShowHide.Raise(false);
    EXPECT_EQ(static_cast<int>(skin->skinType), 7);
}

// The intro's shop button is the shell's: it opens the shop and logs its click.
TEST_F(RedGreenLightContestantsTest, TheIntrosShopButtonLogsItsClickAsEveryLobbyDoes) {
    Boot();
    engine::Button* shopButton = nullptr;
    for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name() == "BtnShop") shopButton = b;
    ASSERT_NE(shopButton, nullptr);
    // Raises the click directly, so the test does not depend on where the button lies on screen.
    shopButton->onClick.Raise();
    EXPECT_EQ(analytics->Count("Button_Click"), 1);
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Home_OpenShop");
    PanelShop* shop = engine::Object::FindObjectOfType<PanelShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
}

TEST_F(RedGreenLightContestantsTest, BotsThatSurviveARedLightRunOnAtThreeToFour) {
    Boot();
    TapToPlay();
    // Keeps the time-out from shooting bots while a whole red light is waited out.
    Ui()->timeCountDown = 1000.f;
    std::map<const AIPlayer*, float> z;
    for (const AIPlayer* bot : Bots()) {
        // Bots start at 3.4 to 6, and the range narrows to 3 to 4 once they have come through a
        // red light.
        EXPECT_GE(bot->speed, 3.4f);
        EXPECT_LE(bot->speed, 6.f);
    }
    ASSERT_TRUE(StepUntil([] { return Doll()->animcor; }, 60 * 6));
    ASSERT_TRUE(StepUntil([] { return !Doll()->animcor; }, 60 * 8));
    StepSeconds(0.5);
    int running = 0;
    for (const AIPlayer* bot : Bots()) {
        // Bots that are dead or already across no longer run, so the speed range does not apply to
        // them.
        if (bot->die || bot->win) continue;
        ++running;
        EXPECT_TRUE(bot->isMoving);
        EXPECT_GE(bot->speed, 3.f);
        EXPECT_LE(bot->speed, 4.f);
    }
    EXPECT_GT(running, 10);
    // At least one bot must be out by now, which shows that the survivors were picked from a
    // larger crowd.
    EXPECT_LT(running, static_cast<int>(Bots().size()));
}

}  // namespace
