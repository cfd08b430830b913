#pragma once

#include <vector>

#include "engine/core/Screen.h"
#include "engine/data/Prefs.h"
#include "game/minigames/game01_redgreenlight/AIPlayer.h"
#include "game/minigames/game01_redgreenlight/Game1Keys.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The real loading scene, then the red light, green light level scene with the shell's revive offer.
class RedGreenLightFixture : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        UseShellRevive();
    }

    // Loads the level as the level list would; the map comes one frame later.
    void Boot() { BootLevel(Game1::RegisterScenes, Game1::kSceneIndex); }

    // The intro's tap, then the 1.5 s until play begins.
    void TapToPlay() {
        Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        ASSERT_TRUE(StepUntil([] { return Player() && Player()->IsGameRun; }, 200)) << "play did not begin";
    }

    // Runs frames with the stick pushed forward (keys) while `push` says so, until `done` or the time is up.
    bool Run(const std::function<bool()>& push, const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds / frameDt);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                Release();
                return true;
            }
            const bool want = push();
            if (want != holding_) {
                holding_ = want;
                if (want)
                    KeyDown(engine::Key::W);
                else
                    KeyUp(engine::Key::W);
            } else {
                Step();
            }
        }
        Release();
        return done();
    }
    void Release() {
        if (holding_) KeyUp(engine::Key::W);
        holding_ = false;
    }
    // Green is on and red is off.
    static bool Green() {
        const UiManager* ui = Ui();
        return ui && ui->green->activeSelf() && !ui->red->activeSelf();
    }

    static PlayerController* Player() { return PlayerController::I.get(); }
    static UiManager* Ui() { return UiManager::instance.get(); }
    static enemCtr* Doll() { return engine::Object::FindObjectOfType<enemCtr>(); }
    static std::vector<AIPlayer*> Bots() { return engine::Object::FindObjectsOfType<AIPlayer>(); }
    // The map scene loaded beside the level, -1 when none.
    static int LoadedMap() {
        const auto& names = Game1::MapNames();
        for (std::size_t k = 0; k < names.size(); ++k)
            if (engine::SceneManager::GetSceneByName(names[k])) return static_cast<int>(k);
        return -1;
    }

    static void AcceptRevive() { AcceptShellRevive(); }

private:
    bool holding_ = false;
};

}  // namespace fifteen::testing
