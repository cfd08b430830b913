/*
 * Plays through the booster buttons of a level: offers before play that are paid for with a
 * rewarded ad, and a button used once during play. A tap asks for the ad, the frames that follow
 * let it finish, and only a reward applies the booster, hides the buttons and logs the event. Test
 * boosters count their activations, and ad outcomes are scripted through the scenario. Scene
 * changes are followed to check that static accessors let go of finished scenes.
 */
#include <gtest/gtest.h>

#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/BoosterIngame.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/boosters/UIHolderBooster.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

class TestBooster : public ::Booster {
public:
    std::string name = "AddMoreTime";
    int actives = 0;
    std::string GetName() override { return name; }
    void Active() override { ++actives; }
};

class TestBoosterIngame : public BoosterIngame {
public:
    int uses = 0;
    void Booster() override {
        // The base is called first so that the real behaviour still runs; the count is added on
        // top of it.
        BoosterIngame::Booster();
        ++uses;
    }
};

class UIButtonBoosterTest : public ShellResultFixture {
protected:
    // A level with two pre-game offers and an in-game panel holding the in-game button.
    void BootLevel() {
        Boot({2}, 0, LevelScene(true, [](engine::Canvas* canvas, ShellLevelControl*) {
                 auto* slot = engine::RectTransform::Create("BoosterSlot", canvas);
                 UIHolderBooster* holder = BuildBoosterHolder(slot);
                 AddBoosterOffer(holder, nullptr, "MORE TIME", "Heart")
                     ->gameObject()
                     ->AddComponent<TestBooster>();
                 auto* speed = AddBoosterOffer(holder, nullptr, "SPEED UP", "Arrow")
                                   ->gameObject()
                                   ->AddComponent<TestBooster>();
                 // A different name from the other offer lets the logged events show which of the
                 // two was taken.
                 speed->name = "IncreaseSpeed";
                 auto* inGame = engine::RectTransform::Create("PanelInGame", canvas);
                 inGame->Stretch();
                 BuildIngameBooster<TestBoosterIngame>(inGame, "IncreaseSpeed", "SPEED", "Arrow", {1, 0},
                                                       {-160, 400});
                 // Switched off at boot so that the in-game button does not come up before
                 // StartPlay turns the panel on.
                 inGame->gameObject()->SetActive(false);
             }));
    }
    // The search finds active objects only, so an empty result means the offers are hidden, not
    // destroyed; OfferButton can still reach them.
    static std::vector<TestBooster*> Offers() { return engine::Object::FindObjectsOfType<TestBooster>(); }
    // Children lie in the order they were added: 0 is MORE TIME and 1 is SPEED UP. The holder must
    // exist, since its accessor reads null once its scene is gone.
    static engine::Transform* OfferButton(int i) { return UIHolderBooster::I()->transform()->GetChild(i); }
    static void StartPlay() {
        GameMaster::I()->StartGame();
        Find("Canvas/PanelInGame")->SetActive(true);
    }
    static TestBoosterIngame* InGame() { return engine::Object::FindObjectOfType<TestBoosterIngame>(); }
};

TEST_F(UIButtonBoosterTest, TakingAnOfferAppliesItOnceHidesEveryOfferAndLogsTheClickThenTheBooster) {
    BootLevel();
    int successes = 0;
    OfferButton(1)->gameObject()->GetComponent<UIButtonBooster>()->onSuccess.Add([&] { ++successes; });
    audio().ClearJournal();
    TapOn(OfferButton(1));
    EXPECT_EQ(Plays("Fx_Click"), 1);
    EXPECT_EQ(Shows("ShowRewardedAd"), 1);
    // Six seconds give the ad time to run and the reward to come back; the booster is applied only
    // then.
    Run(6);
    EXPECT_TRUE(Offers().empty()) << "every offer is hidden";
    EXPECT_FALSE(UIHolderBooster::I()->gameObject()->activeSelf());
    EXPECT_EQ(successes, 1);
    // Guards the index below: with fewer than two events, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[analytics->events.size() - 2],
              (LoggedEvent{"Button_Click", "Button_Name", "Booster_IncreaseSpeed"}));
    EXPECT_EQ(analytics->events.back(), (LoggedEvent{"Booster", "Booster", "9_Counteract_IncreaseSpeed"}));
    auto* taken = OfferButton(1)->gameObject()->GetComponent<TestBooster>();
    auto* other = OfferButton(0)->gameObject()->GetComponent<TestBooster>();
    EXPECT_EQ(taken->actives, 1);
    EXPECT_EQ(other->actives, 0);
}

// Offers added one at a time to a start panel's slot (as a mini-game with two boosters adds them)
// lie side by side in the slot's one holder, and taking either hides both.
TEST_F(UIButtonBoosterTest, OffersAddedOneByOneShareTheSlotsHolder) {
    Boot({2}, 0, LevelScene(true, [](engine::Canvas* canvas, ShellLevelControl*) {
             auto* slot = engine::RectTransform::Create("BoosterSlot", canvas);
             for (const char* label : {"MORE TIME", "SPEED UP"})
                 AddBoosterOffer(BuildBoosterHolder(slot), nullptr, label, "Arrow")
                     ->gameObject()
                     ->AddComponent<TestBooster>();
         }));
    engine::Transform* slot = Find("Canvas/BoosterSlot")->transform();
    // BuildBoosterHolder is called once per offer, so the second call must return the holder
    // already in the slot. A second holder would make two children, and taking one offer would
    // leave the other showing.
    ASSERT_EQ(slot->childCount(), 1);
    ASSERT_EQ(OfferButton(0)->parent(), OfferButton(1)->parent());
    EXPECT_NE(OfferButton(0)->localPosition().x, OfferButton(1)->localPosition().x);
    TapOn(OfferButton(0));
    Run(6);
    EXPECT_TRUE(Offers().empty()) << "every offer is hidden";
}

TEST_F(UIButtonBoosterTest, AnAdWithoutRewardLeavesTheOffersAsTheyWere) {
    // The ad is shown but closed before its reward, so the holder stays up, nothing is applied and
    // no Booster event is logged.
    scenario().max.rewarded.show = platform::ShowOutcome::ClosedEarly;
    BootLevel();
    TapOn(OfferButton(0));
    Run(4);
    EXPECT_TRUE(UIHolderBooster::I()->gameObject()->activeSelf());
    EXPECT_EQ(OfferButton(0)->gameObject()->GetComponent<TestBooster>()->actives, 0);
    EXPECT_EQ(analytics->Count("Booster"), 0);
}

TEST_F(UIButtonBoosterTest, TheInGameButtonServesOncePerPlayAndComesBackInTheNextPlay) {
    BootLevel();
    StartPlay();
    Step();
    ASSERT_NE(InGame(), nullptr);
    TapOn(InGame()->transform());
    Run(6);
    EXPECT_EQ(InGame(), nullptr) << "hidden after its one use";
    EXPECT_EQ(analytics->Last("Booster")->value, "9_Counteract_IncreaseSpeed");
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Booster_IncreaseSpeed");

    // Loading the level again builds a new scene with a new button, so the one use counts for a
    // single play and not for the session.
    GameMaster::I()->LoadGame(0);
    ASSERT_TRUE(Arrive(2));
    StartPlay();
    Step();
    EXPECT_NE(InGame(), nullptr);
}

TEST_F(UIButtonBoosterTest, ThePlayThatStartedWithABoosterNeverShowsTheInGameButton) {
    BootLevel();
    // The flag has to be set before StartPlay activates the panel, because that is when the button
    // comes up and must hide itself.
    GamePlayControl::IsStartWithBooster = true;
    StartPlay();
    Step();
    EXPECT_EQ(InGame(), nullptr);
    // The button is still found by its path, so it was switched off and not destroyed.
    EXPECT_FALSE(Find("Canvas/PanelInGame/BoosterIngame")->activeSelf());
}

TEST_F(UIButtonBoosterTest, TheHolderAndTheOfferOfAFinishedSceneReadNull) {
    BootLevel();
    EXPECT_NE(UIHolderBooster::I(), nullptr);
    EXPECT_NE(UIButtonRevive::I(), nullptr);
    Master()->StartGame();
    Master()->GameWin();
    // The checks wait until the result scene has replaced the level; an accessor that kept its old
    // pointer would then refer to a destroyed object.
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    EXPECT_EQ(UIHolderBooster::I(), nullptr);
    EXPECT_EQ(UIButtonRevive::I(), nullptr);
}

}  // namespace
}  // namespace fifteen::testing
