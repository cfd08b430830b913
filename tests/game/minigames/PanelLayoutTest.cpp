#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/components/UILightningButton.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game03_dalgona/DalgonaCase.h"
#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"
#include "game/minigames/game04_marbles/InputThrowBall.h"
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"
#include "game/minigames/game04_marbles/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"
#include "game/minigames/game07_smash/SmashSceneBuilder.h"
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"
#include "game/minigames/game08_matrix/UIButtonShape.h"
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/shell/characters/Character.h"
#include "game/shell/result/RewardResult.h"
#include "tests/game/minigames/DrawnUi.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

enum class Reach { Lobby, Play, Revive, Lose, LosePass, Win, RoundEnd, Shop, SettingsMrec, SettingsStrip };

// Screens met while the real bottom ad zone shows: in play (the native strip), and the settings over
// the lobby's medium rectangle or strip.
bool WithZone(Reach r) {
    return r == Reach::Play || r == Reach::Revive || r == Reach::SettingsMrec || r == Reach::SettingsStrip;
}

struct Shape {
    const char* name;
    int width, height;
    float density;  // of a phone (9:16) or a small tablet (3:4) that size
};
constexpr Shape kTall{"9x16", 720, 1280, 2.f};
constexpr Shape kSquat{"3x4", 960, 1280, 1.6f};

struct ScreenCase {
    std::string name;
    int scene;
    Reach reach;
    Shape shape;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Every screen of the first round reached as a player reaches it, with the real services and their
// ad views, at both shapes: what a player must read or tap lies under nothing and over nothing it
// does not sit on.
class PanelLayoutTest : public ShellResultFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        engine::TtfTextMeasurer::Install();
        const Shape& shape = GetParam().shape;
        engine::Screen::SetSize(shape.width, shape.height);
        scenario().max.density = shape.density;
        Game1::RegisterScenes();
        Game2::RegisterScenes();
        Game3::RegisterScenes();
        Game4::RegisterScenes();
        Game5::RegisterScenes();
        Game6::RegisterScenes();
        Game7::RegisterScenes();
        Game8::RegisterScenes();
        Game9::RegisterScenes();
        Game10::RegisterScenes();
        Game11::RegisterScenes();
        Game12::RegisterScenes();
        Game13::RegisterScenes();
        Game14::RegisterScenes();
        Game15::RegisterScenes();
    }
    void TearDown() override {
        engine::Text::SetMeasurer(nullptr);
        ShellResultFixture::TearDown();
    }

    // A tap on the active button of that name; false when there is none.
    bool TapButton(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == name) {
                TapOn(button);
                return true;
            }
        return false;
    }

    // The lobby's start: mini-game 1's intro starts on a tap anywhere, the others on START.
    void StartLevel(int scene) {
        if (scene == Game1::kSceneIndex) {
            Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
            platform::Pump();
        } else {
            ASSERT_TRUE(TapButton("BtnStart"));
        }
        ASSERT_TRUE(RunUntil([] { return Master()->TypeStateGame() == TypeStateGame::Playing; }, 5));
    }
    static bool OfferOpen() { return Offer() && Offer()->main && Offer()->main->activeSelf(); }
    static MrecBannerController* Zone() { return MrecBannerController::I(); }

    // What a careless player does once a second until the level is lost: most mini-games are lost by
    // doing nothing; the candy wants a tin chosen and the needle started, the marbles a weak throw each
    // turn, the glass shapes a guess.
    void CarelessInput(int scene) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Vector2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        if (scene == Game3::kSceneIndex) {
            engine::Vector2 at = middle;
            for (const Game3::DalgonaCase* tin : engine::Object::FindObjectsOfType<Game3::DalgonaCase>())
                if (tin->gameObject()->name() == "DalgonaCase1" && engine::Camera::main())
                    at = engine::Vector2(
                        engine::Camera::main()->WorldToScreenPoint(tin->transform()->position()));
            Tap(at);
        } else if (scene == Game4::kSceneIndex) {
            const Game4::PlayerControl* player = Game4::PlayerControl::I.get();
            const Game4::InputThrowBall* input = player ? player->inputThrowBall.get() : nullptr;
            if (input && input->gameObject()->activeInHierarchy() && input->ballRegion &&
                input->ballRegion->gameObject()->activeInHierarchy()) {
                const engine::Vector2 from = input->ballRegion->screenPosition();
                Drag(from, from + engine::Vector2{0, 250} * input->ScaleFactor(), 8);
            }
        } else if (scene == Game8::kSceneIndex) {
            for (auto* shape : engine::Object::FindObjectsOfType<Game8::UIButtonShape>())
                if (shape->gameObject()->name() == "BtnShape0" && shape->_img)
                    Tap(shape->_img->GetComponent<engine::RectTransform>()->screenPosition());
        }
        platform::Pump();
    }

    // Where a thumb rests on the stick: low in the play area, just above the native strip.
    static engine::Vector2 StickCentre() {
        return {engine::Screen::width() * 0.5f, Zone()->PlayCoveredTop() + engine::Screen::height() * 0.1f};
    }

    // The runaway: a thumb held on the stick runs the crowd straight ahead, into the soldiers at the
    // castle with too few, until the offer opens.
    void HoldToRun() {
        Run(1);  // the start panel slides away first
        TouchDown(StickCentre());
        RunUntil(OfferOpen, 60);
        TouchUp(StickCentre());
        Run(frameDt);
    }

    // Hide and seek: the player walks round in front of the seeker once the count is done, and stands
    // there until caught.
    void WalkIntoTheSeekersView() {
        const auto* control = Game14::GameController::I.get();
        ASSERT_NE(control, nullptr);
        const auto* seeker = control->_characters.front().get();
        ASSERT_NE(seeker, nullptr);
        const engine::Vector2 centre = StickCentre();
        const float reach = engine::Screen::width() * 0.1f;
        Run(1);  // the start panel slides away first
        TouchDown(centre);
        for (double t = 0; t < 60 && !OfferOpen(); t += frameDt) {
            const Game14::PlayerController* player = Game14::PlayerController::I.get();
            if (!player) break;
            const engine::Vector3 d =
                seeker->transform()->position() + seeker->transform()->forward() * 3.f - player->transform()->position();
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            TouchMove(length > 0.4f ? centre + engine::Vector2{d.x, d.z} * (reach / length) : centre);
            Run(frameDt);
        }
        TouchUp(centre);
        Run(frameDt);
    }

    void ReachScreen(const ScreenCase& c) {
        // The lose panel's other variant, by the remote rule.
        if (c.reach == Reach::LosePass) Remote({{"IsPassLevelWhenLose", true}});
        // The lobby's zone holds the strip at once when the rotation is off.
        if (c.reach == Reach::SettingsStrip) Remote({{"mrec_banner_on_off_user_organic", false}});
        // Where the region asks for it, so the settings show their privacy button.
        if (c.reach == Reach::SettingsMrec || c.reach == Reach::SettingsStrip)
            scenario().ump.privacyRequired = true;
        realBottomZone = WithZone(c.reach);
        Boot({c.scene});
        ASSERT_TRUE(Arrive(c.scene));
        switch (c.reach) {
            case Reach::Lobby:
                break;
            case Reach::Shop:
                ASSERT_TRUE(TapButton("BtnShop"));
                break;
            case Reach::Play:
                StartLevel(c.scene);
                ASSERT_TRUE(Zone()->IsPlayMode());
                Run(0.5);
                break;
            case Reach::SettingsMrec:
            case Reach::SettingsStrip: {
                const bool mrec = c.reach == Reach::SettingsMrec;
                ASSERT_TRUE(RunUntil(
                    [mrec] { return Zone()->IsMrecInZone() == mrec && Zone()->CoveredTop() > 0; }, 30));
                ASSERT_TRUE(TapButton("BtnSetting"));
                break;
            }
            case Reach::Revive:
            case Reach::Lose:
            case Reach::LosePass:
                StartLevel(c.scene);
                if (c.scene == Game13::kSceneIndex)
                    HoldToRun();
                else if (c.scene == Game14::kSceneIndex)
                    WalkIntoTheSeekersView();
                for (int s = 0; s < 300 && !OfferOpen(); ++s) {
                    CarelessInput(c.scene);
                    RunUntil(OfferOpen, 1);
                }
                ASSERT_TRUE(OfferOpen()) << "the revive offer never opened";
                if (c.reach != Reach::Revive) {
                    Run(1);
                    ASSERT_TRUE(TapButton("BtnNoThanks"));
                    ASSERT_TRUE(Arrive(kResultSceneIndex, 30));
                    ASSERT_EQ(Result()->_loseLevelPass->activeSelf(), c.reach == Reach::LosePass);
                }
                break;
            case Reach::Win:
            case Reach::RoundEnd:
                StartLevel(c.scene);
                // Tug of war: steady taps pull the rope home.
                for (int i = 0; i < 5 * 40 && Master()->TypeStateGame() == TypeStateGame::Playing; ++i) {
                    Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
                    Run(10 * frameDt);
                }
                ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
                ASSERT_TRUE(Arrive(kResultSceneIndex, 30));
                if (c.reach == Reach::RoundEnd) {
                    // The level was the round's only one: the claim opens the round-end panel.
                    Run(1.5);
                    ASSERT_TRUE(TapButton("BtnClaim"));
                    ASSERT_TRUE(
                        RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 10));
                }
                break;
        }
        Run(1.5);  // the panels' animations settle
    }
};

TEST_P(PanelLayoutTest, NothingToReadOrTapLiesUnderAnotherElement) {
    ReachScreen(GetParam());
    if (HasFatalFailure()) return;
    auto drawn = CollectDrawnUi();
    ASSERT_FALSE(drawn.empty());
    for (const UILightningButton* sweep : engine::Object::FindObjectsOfType<UILightningButton>())
        for (DrawnElement& e : drawn)
            if (sweep->_imgMove && e.object == sweep->_imgMove->gameObject()) e.passing = true;
    const auto faults = OverlapFaults(drawn);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;

    const Reach reach = GetParam().reach;
    if (reach == Reach::Play || reach == Reach::Revive) {
        // The strip is in place, and the level's view stands above it.
        const float strip = Zone()->PlayCoveredTop();
        EXPECT_GT(strip, 0.3f * static_cast<float>(engine::Screen::height()));
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_GE(engine::Camera::main()->pixelRect().yMin(), strip - 1);
    }
    if (reach == Reach::SettingsMrec || reach == Reach::SettingsStrip) {
        // The whole card above whatever the zone holds, its privacy button shown.
        engine::GameObject* privacy = nullptr;
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == "BtnPrivacy") privacy = button->gameObject();
        ASSERT_NE(privacy, nullptr) << "no privacy button shown";
        const engine::Transform* card = privacy->transform()->parent();
        EXPECT_GE(card->gameObject()->GetComponent<engine::RectTransform>()->screenRect().yMin(),
                  Zone()->CoveredTop() - 1);
    }
}

std::vector<ScreenCase> Cases() {
    struct Level {
        const char* name;
        int scene;
    };
    const std::vector<Level> levels = {
        {"RedLight", 2},   {"GlassBridge", 3}, {"Dalgona", 4},  {"Marbles", 5},      {"TugOfWar", 6},
        {"RunAndSlap", 7}, {"Smash", 8},       {"Matrix", 9},   {"Counteract", 10},  {"Balance", 11},
        {"WallClimb", 12}, {"Escape", 13},     {"Runaway", 14}, {"HideAndSeek", 15}, {"Mingle", 16}};
    std::vector<ScreenCase> out;
    for (const Shape& shape : {kTall, kSquat}) {
        const std::string s = std::string("_") + shape.name;
        for (const Level& l : levels) {
            if (l.scene <= 13)
                out.push_back({std::string("Lobby_") + l.name + s, l.scene, Reach::Lobby, shape});
            // In play and in the revive offer, the strip in place.
            out.push_back({std::string("Play_") + l.name + s, l.scene, Reach::Play, shape});
            // The wall climb holds no offer.
            if (l.scene != 12)
                out.push_back({std::string("Revive_") + l.name + s, l.scene, Reach::Revive, shape});
        }
        out.push_back({"SettingsMrec" + s, 6, Reach::SettingsMrec, shape});
        out.push_back({"SettingsStrip" + s, 6, Reach::SettingsStrip, shape});
        out.push_back({"Shop" + s, 6, Reach::Shop, shape});
        out.push_back({"ResultLose" + s, 6, Reach::Lose, shape});
        out.push_back({"ResultWin" + s, 6, Reach::Win, shape});
        out.push_back({"ResultLosePass" + s, 6, Reach::LosePass, shape});
        out.push_back({"ResultRoundEnd" + s, 6, Reach::RoundEnd, shape});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The result scene's lying character, once its fall has settled: whole on the screen, clear of its
// edges, and in the room the panel leaves (nothing of the panel over it but full-screen backdrops;
// the ads' own views are not the panel's).
class ResultCharacterTest : public PanelLayoutTest {
protected:
    // The character's box on the screen, from its posed meshes.
    static std::optional<engine::Rect> CharacterOnScreen() {
        const auto* reward = engine::Object::FindObjectOfType<RewardResult>();
        const Plinkar::Character* character = reward ? reward->character.get() : nullptr;
        const engine::Camera* camera = engine::Camera::main();
        if (!character || !camera) return std::nullopt;
        std::optional<engine::Rect> box;
        auto add = [&](const engine::Bounds& b) {
            for (int i = 0; i < 8; ++i) {
                const engine::Vector3 corner{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                             i & 4 ? b.max().z : b.min().z};
                const engine::Vector3 p = camera->WorldToScreenPoint(corner);
                box = box ? engine::Rect::MinMax(std::min(box->xMin(), p.x), std::min(box->yMin(), p.y),
                                                 std::max(box->xMax(), p.x), std::max(box->yMax(), p.y))
                          : engine::Rect::MinMax(p.x, p.y, p.x, p.y);
            }
        };
        for (const auto* skinned : character->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
            if (skinned->isActiveAndEnabled()) add(skinned->PosedBounds());
        for (const auto* mesh : character->GetComponentsInChildren<engine::MeshRenderer>())
            if (mesh->isActiveAndEnabled()) add(mesh->bounds());
        return box;
    }
};

TEST_P(ResultCharacterTest, TheLyingCharacterSettlesWholeWhereThePanelLeavesRoom) {
    ReachScreen(GetParam());
    if (HasFatalFailure()) return;
    Run(4);  // the ragdoll's fall settles
    const auto box = CharacterOnScreen();
    ASSERT_TRUE(box) << "no lying character";
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const float margin = 0.03f * w;
    EXPECT_GE(box->xMin(), margin);
    EXPECT_LE(box->xMax(), w - margin);
    EXPECT_GE(box->yMin(), margin);
    EXPECT_LE(box->yMax(), h - margin);
    EXPECT_GT(box->width * box->height, 0.01f * w * h) << "too small to see";
    for (const DrawnElement& e : CollectDrawnUi()) {
        if (e.path.rfind("ResultCanvas/", 0) != 0 && e.path.rfind("ResultCanvas", 0) != 0) continue;
        if (e.rect.width >= 0.95f * w && e.rect.height >= 0.95f * h) continue;  // a backdrop
        const float x0 = std::max(e.rect.xMin(), box->xMin()), x1 = std::min(e.rect.xMax(), box->xMax());
        const float y0 = std::max(e.rect.yMin(), box->yMin()), y1 = std::min(e.rect.yMax(), box->yMax());
        EXPECT_FALSE(x1 - x0 > 2 && y1 - y0 > 2)
            << "the character [" << box->xMin() << "," << box->yMin() << " " << box->width << "x"
            << box->height << "] lies under " << e.path;
    }
}

std::vector<ScreenCase> ResultCases() {
    constexpr Shape kLong{"9x19_5", 720, 1560, 2.f};
    std::vector<ScreenCase> out;
    for (const Shape& shape : {kTall, kSquat, kLong}) {
        out.push_back({std::string("Lose_") + shape.name, 6, Reach::Lose, shape});
        out.push_back({std::string("Win_") + shape.name, 6, Reach::Win, shape});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultCharacterTest, ::testing::ValuesIn(ResultCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fifteen::testing
