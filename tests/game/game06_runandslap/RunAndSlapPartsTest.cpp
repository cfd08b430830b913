/*
 * Checks single rules of the run and slap scene: what items and boosters do to health, how a
 * finger steers, how the health bar shows a value and when a slap hurts. Most tests set fields or
 * call a component directly instead of playing up to the situation. Those that need exact values
 * first switch off the health's steady decline.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/minigames/game06_runandslap/BoosterMoreHpIngame.h"
#include "game/minigames/game06_runandslap/BoosterMoreHpStart.h"
#include "tests/game/game06_runandslap/RunAndSlapFixture.h"

namespace {

using fifteen::testing::RunAndSlapFixture;
using Game6::TypeItemCollect;

class RunAndSlapPartsTest : public RunAndSlapFixture {
protected:
    // Returns the collider of the first item found of that kind, wherever it lies on the track, to
    // be handed to OnTriggerEnter as if the runner had touched it. It throws when there is none,
    // since a reference cannot be null.
    static engine::Collider& FirstItem(TypeItemCollect kind) {
        for (auto* item : engine::Object::FindObjectsOfType<Game6::PlayerCollect>())
            if (item->TypeItem() == kind) return *item->gameObject()->GetComponent<engine::Collider>();
        throw std::runtime_error("no such item");
    }
};

TEST_F(RunAndSlapPartsTest, ItemsChangeHealthWithinTheBarButKeepWhatTheBoosterGave) {
    struct Case {
        float hp;
        TypeItemCollect kind;
        float after;
        bool loss;
    };
    // A candy adds 0.15 but lifts health no further than 1, so 0.9 gives 1. Health already above 1
    // from a booster stays at 1.4 and is not cut down. Thorns take 0.2, and reaching exactly 0 is
    // a loss.
    const Case cases[] = {
        {0.8f, TypeItemCollect::Candy, 0.95f, false}, {0.9f, TypeItemCollect::Candy, 1.f, false},
        {1.4f, TypeItemCollect::Candy, 1.4f, false},  {0.5f, TypeItemCollect::Thorns, 0.3f, false},
        {0.2f, TypeItemCollect::Thorns, 0.f, true},
    };
    for (const Case& c : cases) {
        BootAndStart();
        Player()._speedHPDown = 0.f;
        Player()._currentHP = c.hp;
        Player().OnTriggerEnter(FirstItem(c.kind));
        EXPECT_NEAR(Player().CurrentHP(), c.after, 1e-5f) << c.hp;
        EXPECT_EQ(revive->shows, c.loss ? 1 : 0) << c.hp;
        // Each case gets a fresh scene, so no used item or open offer carries over. The last SetUp
        // leaves a scene for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(RunAndSlapPartsTest, ARestingFingerKeepsSteeringACancelledOneStops) {
    BootAndStart();
    Player()._speedHPDown = 0.f;
    const engine::Vector2 at{200, 300};
    TouchDown(at);
    TouchMove(at + engine::Vector2{20, 0});
    const float x0 = Player().transform()->position().x;
    Step(5);  // the finger rests
    const float x1 = Player().transform()->position().x;
    EXPECT_GT(x1, x0 + 0.05f);
    engine::Input::system().Queue(engine::InputEvent::Cancel(0));
    // Lets the cancel be handled before the position is read; from there on x must not change.
    Step(2);
    const float x2 = Player().transform()->position().x;
    Step(5);
    EXPECT_FLOAT_EQ(Player().transform()->position().x, x2);
}

TEST_F(RunAndSlapPartsTest, HealthBarsTurnRedAtAQuarterAndFillNoFurtherThanFull) {
    Boot();
    Game6::UIHPBar& bar = *Control().MyPanelInGame()->PlayerHPBar();
    // Exactly a quarter is already red and 0.26 is green. A boosted 1.4 fills the bar to 1.
    const std::tuple<float, float, bool> cases[] = {
        {0.25f, 0.25f, true}, {0.26f, 0.26f, false}, {1.4f, 1.f, false}};
    for (auto [value, fill, red] : cases) {
        bar.UpdateUI(value);
        EXPECT_FLOAT_EQ(bar._fill->fillAmount(), fill) << value;
        EXPECT_EQ(bar._fill->color, red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1)) << value;
    }
}

TEST_F(RunAndSlapPartsTest, TheBoostersGiveHealthAtTheStartAndDuringTheRun) {
    Boot();
    auto* start = engine::Object::FindObjectOfType<Game6::BoosterMoreHpStart>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetName(), "AddMoreHpStart");
    // The booster starts the play itself, without a tap on the start button. The wider tolerance
    // below allows for the decline during the one frame stepped.
    start->Active();
    Step();
    ASSERT_TRUE(Playing());
    EXPECT_NEAR(Player().CurrentHP(), 0.5f, 0.01f);
    EXPECT_FALSE(Control().MyPanelInGame()->_warning->activeSelf());
    auto* ingame = engine::Object::FindObjectOfType<Game6::BoosterMoreHpIngame>();
    ASSERT_NE(ingame, nullptr);
    const float hp = Player().CurrentHP();
    // No frame passes between the reading and the check, so the gain must be exactly half a bar.
    ingame->Booster();
    EXPECT_NEAR(Player().CurrentHP(), hp + 0.5f, 1e-5f);
    EXPECT_FALSE(ingame->gameObject()->activeSelf());
}

TEST_F(RunAndSlapPartsTest, TheSlapLandsAtItsImpactOnBothModels) {
    BootAndStart();
    ASSERT_TRUE(ReachDuel());
    const float enemy = Enemy().CurrentHP();
    Tap(ScreenMiddle());
    // The slap's impact comes partway into its clip.
    StepSeconds(0.5);
    // One tap takes off the damage of one slap, so the impact must count just once within the half
    // second.
    EXPECT_NEAR(Enemy().CurrentHP(), enemy - Player()._playerFighting->_damage, 1e-5f);
    EXPECT_GE(Plays("Fx_Slap"), 1);
}

}  // namespace
