/*
 * Gives tests of the game core a fresh in-memory database, reset static state and service hooks
 * that record what they are asked. SetUp installs the hooks, and a test then usually calls
 * BootInto, which goes through the loading scene into a level run by a TestControl. After that it
 * reads the recorded calls, the counters and the saved data. The static state outlives a single
 * test, so it is reset both before and after each one.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataAssets.h"
#include "engine/data/Database.h"
#include "engine/data/Prefs.h"
#include "engine/data/Statement.h"
#include "game/core/DataManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/GamePlayControl.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Static.h"
#include "game/core/UIAllGame.h"
#include "game/core/scenes/CoreScenes.h"
#include "tests/support/InputFixture.h"

namespace fifteen::testing {

struct LoggedEvent {
    std::string event, param, value;
    // Compares all three strings, so a test can check a logged event as a whole.
    bool operator==(const LoggedEvent&) const = default;
};

class RecordingAnalytics : public AnalyticsHook {
public:
    std::vector<LoggedEvent> events;
    void LogEvent(const std::string& e, const std::string& p, const std::string& v) override {
        events.push_back({e, p, v});
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x.event == e;
        return n;
    }
    // Searches from the newest entry back and returns a copy, or nullopt if the event was never
    // logged.
    std::optional<LoggedEvent> Last(const std::string& e) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->event == e) return *it;
        return std::nullopt;
    }
};

class FakeRemote : public RemoteHook {
public:
    // The transparent comparison allows a lookup by string_view without building a string first.
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, bool, std::less<>> bools;
    std::optional<bool> GetBool(std::string_view key) override {
        auto it = bools.find(key);
        // A key that was not set gives nullopt, which callers can tell apart from a stored false.
        return it == bools.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    std::optional<std::string> GetString(std::string_view key) override {
        auto it = strings.find(key);
        return it == strings.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// The revive offer: present or not; Accept raises its OnRevive as a rewarded ad would.
class FakeRevive : public ReviveHook {
public:
    bool present = true;
    int shows = 0;
    engine::Event<> onRevive;
    bool Exists() override { return present; }
    void Show() override { ++shows; }
    // Hands out the very event that Accept raises, so whoever subscribes here is called when a
    // test accepts the offer.
    engine::Event<>& OnRevive() override { return onRevive; }
    void Accept() { onRevive.Raise(); }
};

// One object stands in for three hooks, so the list keeps the order of calls across ads, banners
// and sound.
class RecordingCalls : public AdsHook, public BannerHook, public SoundHook {
public:
    std::vector<std::string> calls;
    void ShowAOA(bool first) override { calls.push_back(first ? "ShowAOA(true)" : "ShowAOA(false)"); }
    void HideMRec() override { calls.push_back("HideMRec"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void ShowSmallBanner() override { calls.push_back("ShowSmallBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void StopMusic() override { calls.push_back("StopMusic"); }
    void StopFX() override { calls.push_back("StopFX"); }
};

// A mini-game controller that counts the calls it gets.
class TestControl : public GamePlayControl {
public:
    int inits = 0, actives = 0, wins = 0, overs = 0, reloads = 0, revives = 0;
    // Optional callbacks that run inside the win or game-over call, after its counter has gone up,
    // so a test can act or look at the state at that moment.
    std::function<void()> onGameOver, onGameWin;
    void OnInit() override { ++inits; }
    void OnActive() override { ++actives; }
    void OnGameWin() override {
        ++wins;
        if (onGameWin) onGameWin();
    }
    void OnGameOver() override {
        ++overs;
        if (onGameOver) onGameOver();
    }
    void OnReloadGame() override { ++reloads; }
    // Built from the object's name, so the controller of the level registered for index 3 answers
    // "Test_Game3".
    std::string GetGameName() override { return "Test_" + gameObject()->name(); }
    void Revive() override {
        // The base method does the actual revive; the count goes up after it has returned.
        GamePlayControl::Revive();
        ++revives;
    }
};

// A fresh database, fresh run state and recording stand-ins for every hook.
class CoreFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        // Has to come before the hooks are set, because it also resets ServiceHooks and would drop
        // them again.
        ResetRunState();
        analytics = std::make_shared<RecordingAnalytics>();
        remote = std::make_shared<FakeRemote>();
        revive = std::make_shared<FakeRevive>();
        calls = std::make_shared<RecordingCalls>();
        ServiceHooks::SetAnalytics(analytics);
        ServiceHooks::SetRemote(remote);
        ServiceHooks::SetRevive(revive);
        ServiceHooks::SetAds(calls);
        ServiceHooks::SetBanner(calls);
        ServiceHooks::SetSound(calls);
    }
    void TearDown() override {
        // The base is torn down while the database is still current, so anything it runs can still
        // reach it; closing comes last.
        InputFixture::TearDown();
        ResetRunState();
        engine::DataAssets::Clear();
        engine::Database::CloseCurrent();
    }

    static void ResetRunState() {
        ServiceHooks::Reset();
        Static::CurrentRound = 0;
        Static::CurrentLevel = 0;
        Static::TypeGameResult = TypeGameResult::Win;
        Static::DetectJustLastRound = false;
        Static::IsInGame = false;
        GamePlayControl::IsStartWithBooster = false;
        // Listeners left on static events could refer to objects of a finished test, so each of
        // these lists is emptied.
        GamePlayControl::OnDie.Clear();
        GamePlayControl::OnRevive.Clear();
        DataManager::loadDone = false;
        EventManager::OnGameInitDone.Clear();
        EventManager::OnChangeCoin.Clear();
        EventManager::OnCloseShop.Clear();
        EventManager::OnChangeSound.Clear();
        EventManager::OnChangeMusic.Clear();
        EventManager::OnChangeHaptic.Clear();
        EventManager::OnChangeHat.Clear();
        EventManager::OnSaveSkin.Clear();
        EventManager::OnLoadingLoadScene.Clear();
    }

    // A level scene: its game master and a test controller on an object named `name`.
    static engine::SceneBuilder Level(std::string name, bool withMaster = true) {
        // Captures by value because the builder runs later, when the scene is loaded and the
        // arguments of Level are gone.
        return [name, withMaster](engine::Scene& scene) {
            if (withMaster) CreateGameMaster(scene, true);
            engine::GameObject::Create(name, scene)->AddComponent<TestControl>();
        };
    }
    void RegisterLevels(std::initializer_list<int> indices) {
        // Index 3, for example, becomes scene "Level3" with its controller on an object called
        // "Game3".
        for (int i : indices) engine::SceneTable::Register(i, "Level" + std::to_string(i), Level("Game" + std::to_string(i)));
    }

    // The loading scene's persistent managers with the level list `levels`, then the level at the saved
    // index, started: the game master is in the lobby.
    void BootInto(std::vector<int> levels, int level = 0, int round = 0) {
        RegisterCoreScenes();
        // Scenes already in the table are left alone, so a test can register its own version of a
        // level before booting.
        for (int i : levels)
            if (!engine::SceneTable::Has(i)) RegisterLevels({i});
        // The managers used in the next lines come from the loading scene, so it has to be loaded
        // before they are touched.
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs(levels);
        Data().Level = level;
        Data().Round = round;
        // Writes the level and round to the saved record before the level starts. This adds to
        // Writes(), so take the count after booting.
        DataManager::I()->SaveData();
        // The level is a position in the list and not a scene index: with levels {5, 7}, level 1
        // loads scene 7.
        engine::SceneManager::LoadScene(levels[static_cast<std::size_t>(level)]);
        Step();
    }
    // Total rows written to the player's database so far.
    static std::int64_t Writes() {
        // SQLite counts the rows inserted, updated or deleted since the connection was opened, so
        // compare two readings instead of expecting a fixed number.
        auto* st = engine::Database::Current().Prepare("SELECT total_changes()");
        engine::StatementUse use(*st);
        use->Step();
        return use->ColumnInt64(0);
    }

    // The record as it is stored. Changes made through Data() do not show up here until they have
    // been saved.
    std::string SavedRecord() { return engine::Prefs::GetString(DataManager::KEY_DATA); }
    GameData& Data() { return DataManager::I()->GameData(); }
    // Looked up anew on each call, so after a scene change it does not hand back a pointer kept
    // from the old scene.
    static TestControl* Control() { return engine::Object::FindObjectOfType<TestControl>(); }
    static GameMaster* Master() { return GameMaster::I(); }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene()->buildIndex(); }

    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<FakeRemote> remote;
    std::shared_ptr<FakeRevive> revive;
    std::shared_ptr<RecordingCalls> calls;
};

}  // namespace fifteen::testing
