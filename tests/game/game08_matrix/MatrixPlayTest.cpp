/*
 * Plays the glass crossing through its shape buttons and checks wins, both kinds of loss, revives,
 * boosters and the step clock. Board()._nextLine is the row to jump to next, so the player stands
 * on the row before it. JumpSafe waits until a jump is allowed, presses the safe shape and steps
 * past the landing, which starts the next step's countdown. A loss opens the revive offer, and the
 * play stays undecided until Accept or GameOver answers it.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "engine/math/VectorMath.h"
#include "game/core/Static.h"
#include "game/minigames/game08_matrix/BoosterTimePerStep.h"
#include "game/minigames/game08_matrix/BoosterTimePerStepIngame.h"
#include "game/minigames/game08_matrix/CameraControl.h"
#include "game/minigames/game08_matrix/MatrixTuning.h"
#include "tests/game/game08_matrix/MatrixFixture.h"

namespace {

using fifteen::testing::MatrixFixture;
using Game8::MatrixTuning;
using Game8::TypeShape;

class MatrixPlayTest : public MatrixFixture {
protected:
    // Presses the safe shape on every row until the play ends.
    void CrossEveryRow() {
        // Playing() ends the loop early after a loss, so no further rows are waited for.
        for (int r = 0; r < Rows() && Playing(); ++r) JumpSafe();
        // Leaves time for one more jump, from the last row to the win spot.
        StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    }
};

TEST_F(MatrixPlayTest, PressingTheGreenShapeOnEveryRowWins) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    CrossEveryRow();
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_NEAR(engine::Vec3::Distance(Player().transform()->position(), Player()._posJumpWin->position()),
                0.f, 0.01f);
    EXPECT_EQ(engine::Prefs::GetInt(Game8::kLevelKey), 1);
    EXPECT_TRUE(Game8::CameraControl::I()->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Control()._isStartCountDown);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

TEST_F(MatrixPlayTest, NoCountdownRunsBeforeTheFirstLandingAndEachStepHasTheFullTime) {
    BootAndStart();
    EXPECT_EQ(Clock(), "4:00");
    StepSeconds(10);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Clock(), "4:00");
    JumpSafe();
    ASSERT_TRUE(Control()._isStartCountDown);
    StepSeconds(1.0);
    // JumpSafe already ran 0.05 s past the landing, so about 4 - 0.05 - 1 = 2.95 s are left.
    EXPECT_EQ(Clock().substr(0, 2), "2:");
}

TEST_F(MatrixPlayTest, AWrongTileBreaksAndTheOfferTakesNoPressUntilTheAnswer) {
    BootAndStart();
    JumpSafe();
    ASSERT_TRUE(WaitForJump());
    // Kept before the press, because _nextLine may have moved on by the time the tiles are
    // checked.
    const int row = Board()._nextLine;
    Press(WrongShape());
    StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Limp());
    EXPECT_FALSE(Board().IsCanJump());
    int broken = 0;
    for (const auto& tile : Row(row)._tiles) broken += tile->_glassBreak->activeSelf() ? 1 : 0;
    // A wrong press breaks the one tile landed on, unlike an expired step, which breaks the whole
    // row.
    EXPECT_EQ(broken, 1);

    // Presses while the offer is open move nobody, even after the next row would have been ready.
    StepSeconds(2);
    // Taken in mid-fall: a jump accepted from here would lift the player above this height.
    const engine::Vector3 at = Player().transform()->position();
    for (TypeShape shape : {TypeShape::Triangle, TypeShape::Circle, TypeShape::Square}) Press(shape);
    StepSeconds(1.5);
    EXPECT_LT(Player().transform()->position().y, at.y + 0.01f) << "no jump up out of the fall";
    EXPECT_TRUE(Playing());

    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 200));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(engine::Prefs::GetInt(Game8::kLevelKey), 0);
}

TEST_F(MatrixPlayTest, AnExpiredStepBreaksTheRowUnderThePlayer) {
    BootAndStart();
    JumpSafe();
    JumpSafe();
    // Two jumps leave _nextLine at 2, so the player stands on row 1.
    const int under = Board()._nextLine - 1;
    // Just over the four seconds of a step.
    StepSeconds(4.1);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Row(under).IsBroke());
    EXPECT_FALSE(Row(under + 1).IsBroke());
    for (const auto& tile : Row(under)._tiles) EXPECT_FALSE(tile->_glassMain->activeSelf());
    EXPECT_TRUE(Limp());
    EXPECT_FALSE(Control()._isStartCountDown);
    EXPECT_FALSE(Board().IsCanJump());
}

// After a revive the player stands on the next safe tile: the row it was to jump to after an expired
// step, the row past the failed one after a wrong tile; then the play goes on to a win.
struct ReviveCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    // True lets the step time run out; false presses a wrong shape.
    bool expire;
    int rowAfter;  // counted from the row the player stood on before the loss
};

// Inherits the play helpers and runs its test once for each ReviveCase.
class MatrixReviveTest : public MatrixPlayTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(MatrixReviveTest, ARevivePlacesThePlayerOnTheNextSafeTileAndPlayGoesOn) {
    BootAndStart();
    JumpSafe();
    // After one jump _nextLine is 1, so this is row 0.
    const int stood = Board()._nextLine - 1;
    if (GetParam().expire) {
        StepSeconds(4.2);
    } else {
        ASSERT_TRUE(WaitForJump());
        Press(WrongShape());
        StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    }
    ASSERT_EQ(revive->shows, 1);
    revive->Accept();
    // Checked before the next step, since the countdown runs again after a revive and would move
    // the value off zero.
    EXPECT_EQ(Control()._timePlay, 0.f);
    Step();
    // From row 0, an expired step puts the player on row 1 with row 2 next; a wrong tile fails row
    // 1, so the player lands on row 2 with row 3 next.
    const int now = stood + GetParam().rowAfter;
    EXPECT_EQ(Board()._nextLine, now + 1);
    const engine::Vector3 safe = Row(now).GetTrueTile()->transform()->position();
    EXPECT_LT(engine::Vec3::Distance(Player().transform()->position(), safe), 0.01f);
    EXPECT_FALSE(Limp());
    EXPECT_TRUE(Control()._isStartCountDown);

    while (Playing() && Board()._nextLine < Rows()) JumpSafe();
    // The loop ends once no row is left to jump to; this lets the final jump to the win spot land.
    StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

INSTANTIATE_TEST_SUITE_P(Losses, MatrixReviveTest,
                         ::testing::Values(ReviveCase{"ExpiredStep", true, 1},
                                           ReviveCase{"WrongTile", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatrixPlayTest, AReviveAfterAWrongTileInTheLastRowWinsAtOnce) {
    BootAndStart();
    while (Board()._nextLine < Rows() - 1) JumpSafe();
    // The player now stands on the last row but one, and the wrong tile will be in the last row.
    // The revive moves past the failed row, and beyond it there is only the win spot.
    ASSERT_TRUE(WaitForJump());
    Press(WrongShape());
    StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    ASSERT_EQ(revive->shows, 1);
    revive->Accept();
    Step();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_LT(engine::Vec3::Distance(Player().transform()->position(), Player()._posJumpWin->position()),
              0.01f);
}

TEST_F(MatrixPlayTest, TwoQuickPressesJumpOnceAndOnlyTheFirstButtonPulses) {
    BootAndStart();
    ASSERT_TRUE(WaitForJump());
    const TypeShape safe = SafeShape();
    // Both shapes are read before the first press, because the helpers look them up through
    // _nextLine, which a jump moves on.
    const TypeShape other = WrongShape();
    Press(safe);
    Press(other);
    EXPECT_GT(ShapeButton(safe)->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(ShapeButton(other)->transform()->localScale().x, 1.f);
    // A refused press must leave no trace on its button, neither in scale nor in colour.
    EXPECT_EQ(ShapeButton(other)->_img->color, engine::Color::White());
    StepSeconds(Player()._delayJump + Player()._timeJump + 0.1);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(revive->shows, 0);
    // One row was crossed, so the second press was not queued as another jump.
    EXPECT_EQ(Board()._nextLine, 1);
}

TEST_F(MatrixPlayTest, ThePreGameBoosterMakesAStepOfFourFiveAndTheInGameOneAddsToTheStepRunning) {
    Boot();
    auto* offer = engine::Object::FindObjectOfType<Game8::BoosterTimePerStep>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetName(), "MoreTimePerStep");
    // Taking the offer also starts the play, so START is not tapped here.
    offer->Active();
    Step();
    ASSERT_TRUE(Playing());
    // The booster adds one second to the record's four.
    EXPECT_EQ(Clock(), "5:00");
    JumpSafe();
    StepSeconds(4.5);
    auto* booster = engine::Object::FindObjectOfType<Game8::BoosterTimePerStepIngame>();
    ASSERT_NE(booster, nullptr);
    booster->Booster();
    EXPECT_FALSE(booster->gameObject()->activeSelf());
    // 0.5 s were left of five: now 1.5, and every later step has six.
    Step();
    EXPECT_EQ(Clock().substr(0, 2), "1:");
    // About 1.45 s were left after the booster, so 1.6 s is enough to run the step out.
    StepSeconds(1.6);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_FLOAT_EQ(Control()._gameLevel.Time, 6.f);
}

TEST_F(MatrixPlayTest, StepLabelsBeforeTheCountdown) {
    const std::pair<float, const char*> cases[] = {
        {3.f, "3:00"}, {4.f, "4:00"}, {3.5f, "3.5:00"}, {10.f, "10:00"}};
    for (auto [seconds, shown] : cases) EXPECT_EQ(Game8::Game8Control::StepLabel(seconds), shown) << seconds;
}

TEST_F(MatrixPlayTest, AShapeIdOutsideTheThreeIsLoggedAndIgnored) {
    BootAndStart();
    ASSERT_TRUE(WaitForJump());
    // The valid ids are 0 to 2, so 3 and -1 are the nearest values outside on either side.
    ShapeButton(TypeShape::Circle)->OnClick(3);
    ShapeButton(TypeShape::Circle)->OnClick(-1);
    // The row still accepts a jump, so a bad id does not use up the player's turn.
    EXPECT_TRUE(Board().IsCanJump());
    EXPECT_EQ(errorCount(), 2);
}

TEST_F(MatrixPlayTest, EachPlayTakesTheRecordOfTheStoredWins) {
    const auto levels = MatrixTuning::Levels();
    // With three records, 4 wraps to record 1 and -1 to record 2.
    for (int stored : {0, 1, 2, 4, -1}) {
        engine::Prefs::SetInt(Game8::kLevelKey, stored);
        Boot();
        EXPECT_FLOAT_EQ(Control()._gameLevel.Time,
                        levels[static_cast<std::size_t>(((stored % 3) + 3) % 3)].Time)
            << stored;
        // Starts the next value from a fresh fixture; GoogleTest tears down the last one.
        TearDown();
        SetUp();
    }
}

}  // namespace
