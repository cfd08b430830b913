#pragma once

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameMaster.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/ServiceHooksInstaller.h"
#include "game/services/ServiceSettings.h"
#include "game/shell/result/ResultSceneBuilder.h"
#include "game/shell/result/ResultScreenControl.h"
#include "game/shell/revive/ReviveOfferHook.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "tests/game/core/SoundManagerFixture.h"
#include "tests/game/shell/StandInServices.h"

namespace fifteen::testing {

// One mini-game's level scene played headless through the real shell: the loading scene's managers,
// the level as the level list loads it, the shell's result scene. The revive offer is the core's
// stand-in (revive->Accept() pays, Master()->GameOver() declines) until UseShellRevive().
class MiniGameFixture : public SoundManagerFixture {
protected:
    void TearDown() override {
        UIButtonRevive::OnRevive.Clear();
        UIButtonRevive::OnShowHide.Clear();
        SoundManagerFixture::TearDown();
    }

    // The shell's own revive offer in place of the stand-in; call before booting.
    void UseShellRevive() {
        ServiceHooks::SetRevive(nullptr);
        ReviveOfferHook::Install();
    }

    // The services as the app's start-up makes them, on stand-in units, with the shell's hooks into
    // them, so the ads, the bottom zone and the native ads reach the level; call before booting.
    static void StartServices() {
        ServiceSettings s = StandInServiceSettings();
        s.remoteUnitDefaults["MAX_MREC_AD_UNIT_ID"] = "unit-mrec";
        s.remoteUnitDefaults["NATIVE_AD_UNIT_ID"] = "unit-native";
        s.remoteUnitDefaults["BANNER_NATIVE_AD_UNIT_ID"] = "unit-native-banner";
        Bootstrapper3rd::Execute(s);
        ServiceHooksInstaller::Install();
    }

    // Registers the mini-game's scenes and loads its level scene at `sceneIndex` from the loading
    // scene, in the lobby.
    void BootLevel(void (*registerScenes)(), int sceneIndex) {
        registerScenes();
        BootInto({sceneIndex});
        RegisterResultScene();  // after the core's own, as the app does
        Step();
    }

    // Frames until done() holds or the time is up; the device seconds it took.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        double t = 0;
        while (!done() && t < seconds) {
            Step();
            t += frameDt;
        }
        return t;
    }

    static bool Playing() { return Master()->TypeStateGame() == TypeStateGame::Playing; }
    static bool InResultScene() { return ActiveIndex() == kResultSceneIndex; }
    static UIButtonRevive* Offer() { return UIButtonRevive::I(); }
    static ResultScreenControl* Result() { return engine::Object::FindObjectOfType<ResultScreenControl>(); }
    // The shell's revive offer paying, as a rewarded ad that ran to its end does.
    static void AcceptShellRevive() {
        UIButtonRevive::OnRevive.Raise();
        Offer()->Hide();
    }

    // Taps the middle of a UI element.
    void TapOn(const engine::Component* element) {
        engine::Canvas::ForceUpdateCanvases();
        Tap(element->gameObject()->GetComponent<engine::RectTransform>()->screenPosition());
    }

    // A player's tap on the button of that name (the start panel's "BtnStart", say).
    void TapButton(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == name) {
                Tap(button->GetComponent<engine::RectTransform>()->screenPosition());
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }

    static engine::Vector2 ScreenMiddle() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }
};

}  // namespace fifteen::testing
