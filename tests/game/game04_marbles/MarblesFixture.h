#pragma once

#include <functional>
#include <string>

#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/game04_marbles/Ball.h"
#include "game/minigames/game04_marbles/Game4Control.h"
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"
#include "game/minigames/game04_marbles/MarblesTuning.h"
#include "game/minigames/game04_marbles/PlayerControl.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The marbles scene reached through the loading scene, in the lobby, with a stand-in revive offer
// (revive->Accept() pays, Master()->GameOver() declines). The bot's throws are seeded.
class MarblesFixture : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        engine::Random::InitState(kSeed);
    }
    void TearDown() override {
        Game4::Ball::OnStopEvent.Clear();
        Game4::Game4Control::OnEndGameEvent.Clear();
        MiniGameFixture::TearDown();
    }

    static constexpr std::int64_t kSeed = 4;

    void Boot() { BootLevel(Game4::RegisterScenes, Game4::kSceneIndex); }
    // The start panel's button, as a player taps it; then the camera's blend to the play station.
    void TapStart() {
        engine::Canvas::ForceUpdateCanvases();
        auto* start = Find("Canvas/PlayArea/PanelStart/BtnStart");
        ASSERT_NE(start, nullptr);
        Tap(start->GetComponent<engine::RectTransform>()->screenPosition());
        ASSERT_TRUE(Playing());
        ASSERT_TRUE(WaitForPlayerTurn(5)) << "the ball region never showed";
    }
    void BootAndStart() {
        Boot();
        TapStart();
    }

    static Game4::Game4Control& Control() { return *Game4::Game4Control::I; }
    static Game4::PlayerControl& Player() { return *Game4::PlayerControl::I; }
    static Game4::InputThrowBall& Input() { return *Player().inputThrowBall; }
    static bool PlayerTurn() {
        const Game4::InputThrowBall* input = Player().inputThrowBall.get();
        return input && input->gameObject()->activeInHierarchy() &&
               input->ballRegion->gameObject()->activeInHierarchy();
    }
    bool WaitForPlayerTurn(double seconds) {
        RunUntil([] { return PlayerTurn() || !Playing(); }, seconds);
        return PlayerTurn();
    }

    static engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (auto* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (go->name() != root) continue;
            if (slash == std::string::npos) return go;
            if (engine::Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    // A finger on the ball, dragged by `swipe` logical pixels and lifted there.
    void Swipe(engine::Vector2 swipe, int frames = 8) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Vector2 from = Input().ballRegion->screenPosition();
        Drag(from, from + swipe * Input().ScaleFactor(), frames);
    }
    // Swipes on the player's turns and waits through the bot's, until the set ends (a result, or the
    // revive offer opening). `swipes` gives the swipe of each of the player's throws.
    void PlaySet(const std::function<engine::Vector2(int)>& swipes, int throws) {
        for (int i = 0; i < throws; ++i) {
            ASSERT_TRUE(WaitForPlayerTurn(30)) << "throw " << i;
            Swipe(swipes(i));
        }
        RunUntil([this] { return !Playing() || revive->shows > shownBefore_; }, 30);
    }
    void MarkOfferShows() { shownBefore_ = revive->shows; }

    static constexpr engine::Vector2 kFirmSwipe{0, 560};

private:
    int shownBefore_ = 0;
};

}  // namespace fifteen::testing
