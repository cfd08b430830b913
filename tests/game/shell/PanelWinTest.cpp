/*
 * Checks that the win and lose panels act on their first click only: one payment where there is
 * one, one click sound and one way back to the level. Boot() puts the wanted panel alone in a
 * small scene, and the tests call its click handlers directly, since no buttons are built.
 */
#include <gtest/gtest.h>

#include "game/shell/panels/PanelLose.h"
#include "game/shell/panels/PanelWin.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace {

using fifteen::testing::SoundManagerFixture;

class PanelWinTest : public SoundManagerFixture {
protected:
    template <class P>
    P* Boot() {
        P* panel = nullptr;
        // The lambda writes to a local variable, so the scene has to be built before Boot()
        // returns; LoadScene and Step below see to that. A later Boot() registers the scene again
        // with its own variable.
        engine::SceneTable::Register(60, "OldResult", [&panel](engine::Scene& s) {
            CreateGameMaster(s, false);
            panel = engine::GameObject::Create("Panel", s)->AddComponent<P>();
        });
        BootInto({2});
        engine::SceneManager::LoadScene(60);
        Step();
        audio().ClearJournal();
        return panel;
    }
};

TEST_F(PanelWinTest, CollectPaysOnceAndLoadsTheLevel) {
    struct Case {
        void (PanelWin::*click)();
        std::int64_t pays;
    };
    for (const Case& c : {Case{&PanelWin::Collect_OnClick, 1000}, Case{&PanelWin::CollectX3_OnClick, 3000}}) {
        SCOPED_TRACE(c.pays);
        auto* panel = Boot<PanelWin>();
        const std::int64_t before = Data().Coin;
        (panel->*c.click)();
        (panel->*c.click)();
        // Tries the plain button as well. In the second row a further payment would give before +
        // 4000 instead of before + 3000.
        panel->Collect_OnClick();
        EXPECT_EQ(Data().Coin, before + c.pays);
        EXPECT_EQ(Plays("Fx_Click"), 1);
        StepSeconds(3);
        EXPECT_EQ(ActiveIndex(), 2);
    }
}

TEST_F(PanelWinTest, PlayAgainLoadsTheLevelOnce) {
    auto* panel = Boot<PanelLose>();
    panel->PlayAgain_OnClick();
    panel->PlayAgain_OnClick();
    EXPECT_EQ(Plays("Fx_Click"), 1);
    // Gives the change of scene time to finish before the active scene is read.
    StepSeconds(3);
    EXPECT_EQ(ActiveIndex(), 2);
}

}  // namespace
