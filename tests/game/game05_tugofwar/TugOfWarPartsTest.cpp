/*
 * Checks the tug of war's smaller parts: the end routines with odd team lists, the two power bars
 * and the two boosters. The team tests run the real scene to its result, changing the lists after
 * the start and before the end is called. The bars are built by hand from bare rects, so their
 * sums can be checked against plain numbers. The boosters are found in the scene and compared with
 * the tap strength read just before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/game05_tugofwar/BoosterMorePower.h"
#include "game/minigames/game05_tugofwar/BoosterMorePowerIngame.h"
#include "game/minigames/game05_tugofwar/UIPowerBar.h"
#include "game/minigames/game05_tugofwar/UIPowerBar2.h"
#include "tests/game/game05_tugofwar/TugOfWarFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using fifteen::testing::TugOfWarFixture;
using Game5::Game5Character;
using Team = std::vector<engine::Ref<Game5Character>>;

class TugOfWarPartsTest : public TugOfWarFixture {};

// Team lists as a scene might leave them: shorter than the other side, empty, or holding a member
// that is gone. The end routines run to the result scene either way.
struct TeamCase {
    // Names the case in the test list and in failure messages.
    const char* name;
    int players;  // members kept from the front of each team, -1 for all
    int enemies;
    bool destroyFirstEnemy;
    bool win;
};

class TugOfWarTeamTest : public TugOfWarFixture, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(TugOfWarTeamTest, EndRoutinesKeepToTheMembersThereAre) {
    const TeamCase& c = GetParam();
    BootAndStart();
    auto keep = [](const Team& team, int n) {
        // A fresh vector: no spare capacity behind its last member.
        return n < 0 ? team : Team(team.begin(), team.begin() + n);
    };
    // A copy from before the trimming, so the first opponent can still be reached whatever the
    // control's list holds.
    const Team allEnemies = Control()._enemyTeams;
    Control()._playerTeams = keep(Control()._playerTeams, c.players);
    Control()._enemyTeams = keep(Control()._enemyTeams, c.enemies);
    if (c.destroyFirstEnemy) engine::Object::Destroy(allEnemies[0]->gameObject());
    // Lets the destruction take effect before the end routine walks the list, which still has the
    // entry.
    Step();
    if (c.win) {
        Master()->GameWin();
    } else {
        // The first call opens the revive offer and the second declines it; only then does the
        // losing end run.
        Master()->GameOver();
        Master()->GameOver();
    }
    // Reaching the result scene shows that the routine ran through, and the error count that it
    // met no bad member on the way.
    EXPECT_TRUE(StepUntil([this] { return ActiveIndex() == kResultSceneIndex; }, 300)) << c.name;
    EXPECT_EQ(errorCount(), 0) << c.name;
}

// The -1 in the last case keeps both lists whole, so the destroyed opponent stays in as a dead
// entry.
INSTANTIATE_TEST_SUITE_P(Teams, TugOfWarTeamTest,
                         ::testing::Values(TeamCase{"FewerOpponents", 4, 2, false, true},
                                           TeamCase{"NoTeams", 0, 0, false, true},
                                           TeamCase{"NoTeamsLose", 0, 0, false, false},
                                           TeamCase{"GoneOpponent", -1, -1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The value is x divided by the width, plus 0.5, held to 0 to 1. On a bar 800 wide, x = 200 gives
// 0.25 + 0.5 = 0.75, and x = 900 would give 1.625 and reads 1.
TEST_F(TugOfWarPartsTest, ArrowsReadTheirPlaceOnTheBar) {
    auto* bar = RectTransform::Create("Bar");
    bar->SetSizeDelta({800, 80});
    auto* power = bar->gameObject()->AddComponent<Game5::UIPowerBar2>();
    auto* arrow = RectTransform::Create("Arrow", bar);
    for (auto [x, value] : {std::pair{0.f, 0.5f}, std::pair{-400.f, 0.f}, std::pair{200.f, 0.75f},
                            std::pair{900.f, 1.f}, std::pair{-900.f, 0.f}}) {
        arrow->SetAnchoredPosition({x, 0});
        EXPECT_FLOAT_EQ(power->CalculateArrowValue(arrow), value) << x;
    }
    // No width and no arrow both read 0, never a division by zero.
    bar->SetSizeDelta({0, 80});
    arrow->SetAnchoredPosition({50, 0});
    EXPECT_FLOAT_EQ(power->CalculateArrowValue(arrow), 0.f);
    EXPECT_FLOAT_EQ(power->CalculateArrowValue(nullptr), 0.f);
    // The two odd calls log one error between them.
    EXPECT_EQ(errorCount(), 1);
}

TEST_F(TugOfWarPartsTest, TheOlderBarPlacesItsLineAndArrowsAlongItsSpan) {
    auto* root = RectTransform::Create("Bar");
    auto* bar = root->gameObject()->AddComponent<Game5::UIPowerBar>();
    bar->_posRangle = {-400, 400};
    bar->_fill = RectTransform::Create("Fill", root)->gameObject()->AddComponent<engine::Image>();
    bar->_line = RectTransform::Create("Line", root);
    bar->_leftArrow = RectTransform::Create("Left", root);
    bar->_rightArrow = RectTransform::Create("Right", root);
    // A quarter of the span from -400 to 400 is -400 + 0.25 * 800 = -200. Given the value alone,
    // the bar leaves its arrows where they are.
    bar->UpdateValue(0.25f);
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar->_line->anchoredPosition().x, -200.f);
    EXPECT_FLOAT_EQ(bar->_leftArrow->anchoredPosition().x, 0.f);
    // 1.5 is past the end, so the line stops at 400. The arrows go to -400 + 0.2 * 800 = -240 and,
    // for 0.8, to 240.
    bar->UpdateValue(1.5f, 0.2f, 0.8f);
    EXPECT_FLOAT_EQ(bar->_line->anchoredPosition().x, 400.f);
    // The arrows glide to their places over kArrowTime, so they are read only after it has passed.
    StepSeconds(Game5::UIPowerBar::kArrowTime + 0.05);
    EXPECT_NEAR(bar->_leftArrow->anchoredPosition().x, -240.f, 0.01f);
    EXPECT_NEAR(bar->_rightArrow->anchoredPosition().x, 240.f, 0.01f);
}

TEST_F(TugOfWarPartsTest, ThePreGameBoosterStrengthensTheTapAndStartsThePlay) {
    Boot();
    auto* booster = engine::Object::FindObjectOfType<Game5::BoosterMorePower>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->GetName(), "AddMorePower");
    // Read before the booster acts, so the check holds the 15 percent gain and not a fixed
    // strength.
    const float gain = Player()._speedUpPower;
    booster->Active();
    EXPECT_FLOAT_EQ(Player()._speedUpPower, gain * 1.15f);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(Player()._isActive);
}

TEST_F(TugOfWarPartsTest, TheInGameBoosterStrengthensTheTapOnce) {
    BootAndStart();
    auto* booster = engine::Object::FindObjectOfType<Game5::BoosterMorePowerIngame>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->_boosterName, "AddMorePower");
    const float gain = Player()._speedUpPower;
    booster->Booster();
    EXPECT_FLOAT_EQ(Player()._speedUpPower, gain * 1.15f);
    // The button hides itself after use, which is what keeps the gain from being added again by
    // another tap.
    EXPECT_FALSE(booster->gameObject()->activeSelf());
    // The event's value joins the game's number and name with the booster's name.
    EXPECT_EQ(analytics->Last("Booster")->value, "5_TugOfWar_AddMorePower");
}

}  // namespace
