/*
 * Renders the shell's offers, result panels and rating popup offscreen and saves a picture of each
 * state. The fixture joins the shell fixture, which runs the game, with the screenshot fixture,
 * which owns the renderer. Frames run undrawn while a scene settles, and Shoot turns drawing on
 * just for the last two before saving. The checks are loose: a picture must have enough distinct
 * colours and must be saved, while its look is left to the eye. Without an OpenGL context the
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/BoosterIngame.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/boosters/UIHolderBooster.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "tests/game/shell/PanelScreenshotFixture.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Gives the booster widgets something to name and call; activating it does nothing, since only the
// look is wanted.
class SpeedBooster : public ::Booster {
public:
    // The same string is passed to BuildIngameBooster in Backdrop, so the offers and the in-game
    // button refer to one booster.
    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override {}
};

// The revive offer, the result panels, the rating popup and the booster buttons, drawn offscreen at
// 9:16 and kept in the build's artefacts folder.
class ResultScreenshotTest : public ShellResultFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        // The skip returns from SetUp and the test body is not run, but TearDown still is, so
        // TearDownRender also has to cope with a setup that failed.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        // Render settings are global, so values left by an earlier test would otherwise tint these
        // pictures.
        engine::RenderSettings::Reset();
        // A 360 dp phone at 540 px, so the medium rectangle has its true size.
        scenario().max.density = 1.5f;
        // Only the frames that are kept are drawn.
        renderer_->drawing = false;
    }
    void TearDown() override {
        // Reverse order of SetUp: the render side goes first, while the shell it was set up on
        // still exists.
        TearDownRender();
        ShellResultFixture::TearDown();
    }

    // A level seen from behind the players, with the start panel and its booster offers.
    static engine::SceneBuilder Backdrop() {
        // The extra callback runs after the canvas, the controller and the revive offer have been
        // made.
        return LevelScene(true, [](engine::Canvas* canvas, ShellLevelControl* control) {
            auto* camera = GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->transform()->SetPosition({0, 6, -11});
            camera->transform()->SetEulerAngles({22, 0, 0});
            camera->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0x8FD3F4);
            GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles(
                {50, -30, 0});
            // The object takes its name from the mesh, so the name is read before the mesh pointer
            // is moved into the filter.
            auto solid = [](std::shared_ptr<engine::Mesh> mesh, Vector3 at, Color c) {
                auto* go = GameObject::Create(mesh->name());
                go->transform()->SetPosition(at);
                go->AddComponent<engine::MeshFilter>(std::move(mesh));
                go->AddComponent<engine::MeshRenderer>(engine::Material::Create("M", c));
            };
            solid(engine::Primitives::Plane(60), {0, 0, 10}, Color::Hex(0xE8C98F));
            // The capsules stand at x = -3, -1, 1 and 3, with y at half their 1.8 height. The one
            // with i == 2, at x = 1, gets its own colour.
            for (int i = 0; i < 4; ++i)
                solid(engine::Primitives::Capsule(0.4f, 1.8f),
                      {-3.f + 2.f * static_cast<float>(i), 0.9f, 2.f},
                      i == 2 ? Color::Hex(0xE2457A) : Color::Hex(0x1FA37A));

            const PanelStartParts start = BuildPanelStart(canvas, "LEVEL 9", "KNIFE ARENA", nullptr, nullptr);
            // The controller closes this panel in OnActive, which clears the view for the in-game
            // picture.
            control->PanelStart = start.panel;
            UIHolderBooster* holder = BuildBoosterHolder(start.boosterSlot);
            // Both offers carry the same booster; the label and icon alone make them differ in the
            // picture.
            AddBoosterOffer(holder, nullptr, "MORE TIME", "Heart")
                ->gameObject()
                ->AddComponent<SpeedBooster>();
            AddBoosterOffer(holder, nullptr, "SPEED UP", "Arrow")->gameObject()->AddComponent<SpeedBooster>();
            // The name is part of the path the booster test looks up, and the panel stays inactive
            // until that test shows it.
            auto* inGame = engine::RectTransform::Create("PanelInGame", canvas);
            inGame->Stretch();
            BuildIngameBooster<BoosterIngame>(inGame, "IncreaseSpeed", "SPEED", "Arrow", {1, 0}, {-190, 420});
            inGame->gameObject()->SetActive(false);
        });
    }

    // Advances the game by `settle` seconds in total. With a frame of 1/60 s, the default 0.8 s is
    // 46 undrawn frames and 2 drawn ones. `settle` has to be longer than two frames.
    void Shoot(const std::string& name, double settle = 0.8) {
        Run(settle - 2 * frameDt);
        renderer_->drawing = true;
        Run(2 * frameDt);
        renderer_->drawing = false;
        // An empty or single-colour frame has few distinct colours, so this catches a scene that
        // was not drawn.
        EXPECT_GT(DistinctColours(), 12) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
    // Booting is left to the caller, so saved data such as the coins can be changed before play
    // starts.
    void ToResult(bool win) {
        Master()->StartGame();
        if (win)
            Master()->GameWin();
        else
            Master()->GameOver();
        ASSERT_TRUE(Arrive(kResultSceneIndex));
    }
};

TEST_F(ResultScreenshotTest, BoostersAndTheReviveOffer) {
    Boot({2}, 0, Backdrop());
    Shoot("booster_offers");
    Master()->StartGame();
    // Starting play does not show this panel in the test scene, so it is switched on by hand.
    Find("Canvas/PanelInGame")->SetActive(true);
    Shoot("booster_ingame");
    Master()->GameOver();
    Shoot("revive_offer", 1.3);
}

TEST_F(ResultScreenshotTest, WinAndRoundEndPanels) {
    // The last level of the round is needed, because only there does the win claim lead on to the
    // round-end panel.
    Boot({2, 3}, 1, LevelScene(false));
    Data().Coin = 12500;
    ToResult(true);
    Shoot("result_win", 1.5);
    Result()->ClaimRewardWin_OnClick();
    ASSERT_TRUE(RunUntil([] { return Result()->_panelReward->activeSelf(); }, 8));
    Shoot("result_round_end", 1.5);
}

TEST_F(ResultScreenshotTest, BothLosePanels) {
    for (bool pass : {true, false}) {
        // The remote value is read from a fresh boot, so each variant needs its own shell and
        // renderer.
        TearDown();
        SetUp();
        Remote({{"IsPassLevelWhenLose", pass}});
        Boot({2}, 0, LevelScene(false));
        ToResult(false);
        // With the rule on, the panel offers a retry by video; with it off, a skip by video.
        Shoot(pass ? "result_lose_retry_by_video" : "result_lose_skip_by_video", 1.5);
    }
}

TEST_F(ResultScreenshotTest, RatingPopup) {
    // An organic user would get the medium rectangle instead of the popup.
    PaidUser();
    Remote({{"level_show_rate", 1}});
    Boot({2}, 0, LevelScene(false));
    ToResult(true);
    // Stops before a picture without the popup could be saved under its name.
    ASSERT_TRUE(Result()->rateZK->IsShow());
    Shoot("rating_popup");
    Result()->rateZK->OnStarClick(2);
    Shoot("rating_popup_feedback", 0.5);
}

}  // namespace
}  // namespace fifteen::testing
