#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/data/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/panels/PanelBase.h"
#include "game/services/AdsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/ServiceHooksInstaller.h"
#include "game/services/ServiceSettings.h"
#include "game/services/rate/RateManager.h"
#include "game/services/rate/ReviewClient.h"
#include "game/shell/result/ResultSceneBuilder.h"
#include "game/shell/result/ResultScreenControl.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/revive/ReviveOfferHook.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "platform/Clock.h"
#include "platform/Dispatcher.h"
#include "platform/RemoteConfig.h"
#include "platform/Scenario.h"
#include "platform/Secrets.h"
#include "tests/game/core/SoundManagerFixture.h"
#include "tests/game/shell/StandInServices.h"

namespace fifteen::testing {

// A mini-game stand-in: it ends its play a second after a win or a final loss, as the mini-games do.
class ShellLevelControl : public GamePlayControl {
public:
    int wins = 0, overs = 0, revives = 0;
    // Seconds from the end of the play to the result scene.
    float endDelay = 1;
    void OnInit() override {}
    void OnActive() override {
        if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    }
    void OnGameWin() override {
        ++wins;
        Invoke([] { GameMaster::I()->LoadResult(); }, endDelay);
    }
    void OnGameOver() override {
        ++overs;
        Invoke([] { GameMaster::I()->LoadResult(); }, endDelay);
    }
    void OnReloadGame() override {}
    std::string GetGameName() override { return "9_Counteract"; }
    void Revive() override {
        GamePlayControl::Revive();
        ++revives;
    }
};

// The real shell on the real services: the loading scene's managers, test level scenes with the
// revive offer, the shell's result scene, and the ad stand-ins scripted per test. Frames are followed
// by a device pump, as the frame driver does, so full-screen ads pause the app around them.
class ShellResultFixture : public SoundManagerFixture {
protected:
    void SetUp() override {
        SoundManagerFixture::SetUp();
        platform::Secrets::Clear();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        UIButtonRevive::OnRevive.Clear();
        UIButtonRevive::OnShowHide.Clear();
        ZK::Rate::RateManager::OnHide.Clear();
        ZK::Rate::RateManager::IsHideBannerByRate = false;
        ZK::Rate::ReviewClient::Set(nullptr);
        SoundManagerFixture::TearDown();
        platform::Secrets::Clear();
    }

    static ServiceSettings Settings() {
        ServiceSettings s = StandInServiceSettings();
        s.remoteUnitDefaults["MAX_MREC_AD_UNIT_ID"] = "unit-mrec";
        return s;
    }

    // The level flow drives the real bottom ad zone (the medium rectangle in the lobby, the strip in play)
    // instead of a recording stand-in; set before Boot.
    bool realBottomZone = false;

    platform::Scenario& scenario() { return platform::Scenario::Current(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    // Remote values as the server holds them; set before Boot.
    static void Remote(const nlohmann::json& values) {
        platform::RemoteConfig::Get().SetServerValues(values);
    }
    static void PaidUser() {
        AttributionManager::SetIsUserOrganic(false);
        AttributionManager::SetIsCheckedUserOrganic(true);
    }

    // A level scene: game master, the stand-in controller, and the revive offer unless told otherwise.
    using LevelExtra = std::function<void(engine::Canvas*, ShellLevelControl*)>;
    static engine::SceneBuilder LevelScene(bool withOffer = true, LevelExtra extra = {}) {
        return [withOffer, extra](engine::Scene& s) {
            CreateGameMaster(s, true);
            auto* control = engine::GameObject::Create("Game", s)->AddComponent<ShellLevelControl>();
            auto* canvas = engine::Canvas::Create("Canvas");
            if (withOffer) BuildReviveOffer();
            if (extra) extra(canvas, control);
        };
    }

    // The services, the shell's hooks and scenes, then the level at `level` of `levels`, in its lobby
    // with the ads loaded and the scene switch over.
    void Boot(std::vector<int> levels, int level = 0, engine::SceneBuilder levelScene = LevelScene()) {
        for (int i : levels)
            if (!engine::SceneTable::Has(i))
                engine::SceneTable::Register(i, "Level" + std::to_string(i), levelScene);
        Bootstrapper3rd::Execute(Settings());
        ServiceHooksInstaller::Install();
        ServiceHooks::SetAnalytics(analytics);
        if (!realBottomZone) ServiceHooks::SetBanner(calls);
        ReviveOfferHook::Install();
        BootInto(levels, level);
        RegisterResultScene();
        Run(2);
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / frameDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine().Frame(frameDt);
            platform::Pump();
        }
    }
    // Runs until the condition holds, at most `seconds`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        for (double t = 0; t < seconds; t += frameDt) {
            if (done()) return true;
            Run(frameDt);
        }
        return done();
    }
    // Runs until `index` is the active scene and its switch has ended.
    bool Arrive(int index, double seconds = 20) {
        return RunUntil(
            [index] { return ActiveIndex() == index && !UIAllGame::I()->_preventTouchUI->activeSelf(); },
            seconds);
    }

    // Taps the middle of a UI element, then lets the stand-ins deliver.
    void TapOn(const engine::Component* element) {
        engine::Canvas::ForceUpdateCanvases();
        Tap(element->gameObject()->GetComponent<engine::RectTransform>()->screenPosition());
        platform::Pump();
    }
    // An object of the active scene by its path from a root object ("ResultCanvas/Panels/PanelWin").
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

    static ShellLevelControl* Game() { return engine::Object::FindObjectOfType<ShellLevelControl>(); }
    static UIButtonRevive* Offer() { return UIButtonRevive::I(); }
    static ResultScreenControl* Result() { return engine::Object::FindObjectOfType<ResultScreenControl>(); }
    std::int64_t Coins() { return Data().Coin; }
    static int Shows(const char* call) { return platform::Journal::Count("max", call); }
};

}  // namespace fifteen::testing
