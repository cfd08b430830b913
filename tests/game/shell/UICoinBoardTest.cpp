/*
 * Checks the coin board against coin changes made through the game master. Open saves a balance,
 * builds a scene with the data, the master and a board, and runs a frame; the tests then call
 * SetCOIN and read the label and the icon's scale as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/shell/result/CoinBoardBuilder.h"
#include "game/shell/result/UICoinBoard.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {
namespace {

class UICoinBoardTest : public CoreFixture {
protected:
    // A scene with the saved data, a game master and the board, holding `coins` at the start.
    void Open(std::int64_t coins) {
        GameData saved;
        saved.Coin = coins;
        // Stored before the scene is built, as the DataManager created below takes its coins from
        // here.
        engine::Prefs::SetString(DataManager::KEY_DATA, saved.ToJsonText());
        LoadScene([this](engine::Scene& s) {
            engine::GameObject::Create("DataManager", s)->AddComponent<DataManager>();
            CreateGameMaster(s, false);
            board = BuildCoinBoard(engine::Canvas::Create("Canvas"), {1, 1}, {-220, -96});
        });
        Step();
    }
    std::string Shown() const { return board->_tmp->text; }
    float IconScale() const { return board->_coinObject->localScale().x; }

    UICoinBoard* board = nullptr;
};

TEST_F(UICoinBoardTest, AChangeCountsUpOverOneSecondWhileTheIconPulsesOnce) {
    Open(1000);
    EXPECT_EQ(Shown(), "1000");
    Master()->SetCOIN(4000);
    std::vector<std::int64_t> counts;
    float biggest = 0;
    for (int frame = 0; frame < 66; ++frame) {
        Step();
        counts.push_back(std::stoll(Shown()));
        biggest = std::max(biggest, IconScale());
    }
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // Frames are 1/60 s: index 29 is 0.5 s in, index 55 about 0.93 s, both still counting; the
    // 66th frame, at 1.1 s, is past the one-second count.
    EXPECT_GT(counts[29], 1000);
    EXPECT_LT(counts[29], 4000);
    EXPECT_LT(counts[55], 4000);
    EXPECT_EQ(counts.back(), 4000);
    EXPECT_NEAR(biggest, UICoinBoard::kPulseScale, 0.01f);
    EXPECT_FLOAT_EQ(IconScale(), 1.f);
    EXPECT_EQ(board->_oldCoin, 4000);
}

TEST_F(UICoinBoardTest, CountsBeyondThirtyTwoBitsAreShownExactly) {
    // Above 2^32, about 4.29 billion, so a count cut to 32 bits would show a different number.
    const std::int64_t start = 5'000'000'000;
    Open(start);
    EXPECT_EQ(Shown(), "5000000000");
    Master()->SetCOIN(start + 3000);
    StepSeconds(0.5);
    const std::int64_t mid = std::stoll(Shown());
    EXPECT_GT(mid, start);
    EXPECT_LT(mid, start + 3000);
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "5000003000");
    EXPECT_EQ(board->_oldCoin, start + 3000);
}

TEST_F(UICoinBoardTest, QuickChangesLeaveTheIconAtRestAndTheCountAtTheLastValue) {
    Open(0);
    Master()->SetCOIN(1000);
    // Three frames are 0.05 s, so the next change arrives while the last count is still running.
    Step(3);
    Master()->SetCOIN(4000);
    Step(3);
    Master()->SetCOIN(5000);
    StepSeconds(1.2);
    EXPECT_EQ(Shown(), "5000");
    EXPECT_FLOAT_EQ(IconScale(), 1.f);
}

TEST_F(UICoinBoardTest, AHiddenBoardIgnoresChangesAndShowsTheCountWhenItStartsAgain) {
    Open(0);
    board->gameObject()->SetActive(false);
    Master()->SetCOIN(1000);
    Step();
    // An inactive board has left the event, so the 1000 does not reach it.
    EXPECT_EQ(EventManager::OnChangeCoin.Count(), 0u);
    board->gameObject()->SetActive(true);
    Master()->SetCOIN(2000);
    StepSeconds(1.1);
    EXPECT_EQ(Shown(), "2000");
}

}  // namespace
}  // namespace fifteen::testing
