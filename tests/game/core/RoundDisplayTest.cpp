/*
 * Checks what the player sees of round progress, and the touch queries that tell whether a finger
 * is on the UI. The bar tests first put the level list, position and results into the saved data
 * and only then show the bar, because it takes its look from that data when it appears. The label
 * test feeds two static values instead, and the touch test drives simulated fingers over a button
 * of known size.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UINodeRound.h"
#include "game/core/UIRoundBar.h"
#include "game/core/UIRoundLevel.h"
#include "game/core/utils/TouchUtility.h"
#include "game/core/utils/UtilGame.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;
using Status = UIRoundBar::Status;

class RoundDisplayTest : public CoreFixture {
protected:
    // A result-like scene with a round bar of `nodes` nodes, shown at once.
    UIRoundBar* ShowBar(int nodes) {
        // The node count is captured by value, as the registered builder is stored and should not
        // depend on this function's parameter.
        engine::SceneTable::Register(50, "Bar", [nodes](engine::Scene& s) {
            CreateGameMaster(s, false);
            auto* canvas = engine::Canvas::Create("Canvas");
            auto* barRect = engine::RectTransform::Create("RoundBar", canvas);
            // Kept inactive while it is filled in, so the bar does not start up before its title
            // and node list are set.
            barRect->gameObject()->SetActive(false);
            auto* bar = barRect->gameObject()->AddComponent<UIRoundBar>();
            bar->tmpRound = engine::RectTransform::Create("Title", barRect)->gameObject()->AddComponent<engine::Text>();
            for (int i = 0; i < nodes; ++i) {
                auto* nodeRect = engine::RectTransform::Create("Node" + std::to_string(i), barRect);
                auto* node = nodeRect->gameObject()->AddComponent<UINodeRound>();
                auto look = [&](const char* name) {
                    return engine::Ref<engine::GameObject>(engine::RectTransform::Create(name, nodeRect)->gameObject());
                };
                node->goPlaying = look("Playing");
                node->goPass = look("Pass");
                node->goFailure = look("Failure");
                node->goLock = look("Lock");
                node->tmpRound = engine::RectTransform::Create("Number", nodeRect)->gameObject()->AddComponent<engine::Text>();
                bar->listNodes.push_back(node);
            }
        });
        engine::SceneManager::LoadScene(50);
        Step();
        // The step above lets the requested load take place. The argument includes inactive
        // objects, which is needed because the bar is still hidden.
        UIRoundBar* bar = engine::Object::FindObjectOfType<UIRoundBar>(true);
        bar->gameObject()->SetActive(true);
        return bar;
    }
    // Returns the first active look in this order. Lock is what remains, and the expectation there
    // catches a node with no look at all; two looks active at once would go unnoticed.
    static Status Shown(UINodeRound* node) {
        if (node->goPlaying->activeSelf()) return Status::Playing;
        if (node->goPass->activeSelf()) return Status::Pass;
        if (node->goFailure->activeSelf()) return Status::Failure;
        EXPECT_TRUE(node->goLock->activeSelf());
        return Status::Lock;
    }
};

TEST_F(RoundDisplayTest, BarShowsPassedFailedPlayingLockedAndHidesNodesBeyondTheList) {
    BootInto({2, 3, 4, 5, 6}, 3);
    Data().UpdateRoundResult(0, true);
    Data().UpdateRoundResult(1, false);  // 2 has no entry
    UIRoundBar* bar = ShowBar(7);
    // The title follows the round count, which is still 0 here, and not the position 3 within the
    // list.
    EXPECT_EQ(bar->tmpRound->text, "round 1");
    // Node 0 has a stored pass and node 1 a stored failure. Node 2 lies before the current
    // position without a result and counts as failed, node 3 is the current one, and node 4 is
    // still to come.
    const std::vector<Status> expected = {Status::Pass, Status::Failure, Status::Failure, Status::Playing, Status::Lock};
    for (int i = 0; i < 7; ++i) {
        UINodeRound* node = bar->listNodes[static_cast<std::size_t>(i)].get();
        // The list has five levels, so nodes 5 and 6 of the seven have nothing to show.
        if (i >= 5) {
            EXPECT_FALSE(node->gameObject()->activeSelf()) << i;
            continue;
        }
        EXPECT_TRUE(node->gameObject()->activeSelf()) << i;
        EXPECT_EQ(Shown(node), expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(node->tmpRound->text, std::to_string(i + 1));
    }
}

TEST_F(RoundDisplayTest, RemoteListDecidesHowManyNodesShow) {
    remote->strings["list_level_index"] = "[4,2,3]";
    BootInto({2, 3, 4, 5, 6});
    // The remote text has to be in place before this call, which replaces the five booted levels
    // with the three remote ones.
    GameConfig::I()->LoadLevelFromRemote();
    Data().Round = 1;
    UIRoundBar* bar = ShowBar(5);
    EXPECT_EQ(bar->tmpRound->text, "round 2");
    int shown = 0;
    // Each active node adds 1, as bool converts to 0 or 1.
    for (const auto& node : bar->listNodes) shown += node->gameObject()->activeSelf();
    EXPECT_EQ(shown, 3);
}

TEST_F(RoundDisplayTest, RoundLevelLabelShowsTheLevelJustPlayed) {
    Static::CurrentLevel = 1;  // the round count
    Static::CurrentRound = 4;  // the level index
    engine::Text* label = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* canvas = engine::Canvas::Create("Canvas");
        auto* rect = engine::RectTransform::Create("Label", canvas);
        label = rect->gameObject()->AddComponent<engine::Text>();
        rect->gameObject()->AddComponent<UIRoundLevel>();
    });
    Step();
    // Both values are zero-based and shown plus one: 1 becomes Round 2 and 4 becomes Level 5, with
    // a tab between them.
    EXPECT_EQ(label->text, "Round 2\tLevel 5");
}

TEST_F(RoundDisplayTest, TouchQueriesSeeTouchesAndUi) {
    LoadScene([](engine::Scene&) {
        auto* canvas = engine::Canvas::Create("Canvas");
        auto* rect = engine::RectTransform::Create("Button", canvas);
        // Anchors and pivot in the lower left corner make the button cover 0 to 200 canvas units
        // both ways, so 50, 50 is inside and 600, 900 outside.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 200});
        rect->gameObject()->AddComponent<engine::Image>();
    });
    Step();
    EXPECT_EQ(TouchUtility::TouchCount(), 0);
    // Touches are given in screen pixels and the button in canvas units, so positions are
    // multiplied by the canvas scale.
    const float scale = engine::Object::FindObjectOfType<engine::Canvas>()->scaleFactor();
    TouchDown({50 * scale, 50 * scale});
    EXPECT_EQ(TouchUtility::TouchCount(), 1);
    EXPECT_FLOAT_EQ(TouchUtility::GetTouch(0).position.x, 50 * scale);
    EXPECT_TRUE(UtilGame::CheckTouchUI());
    // The first finger is lifted so that only the one outside the button can decide the next
    // answer.
    TouchUp();
    TouchDown({600 * scale, 900 * scale});
    EXPECT_FALSE(UtilGame::CheckTouchUI());
}

}  // namespace
