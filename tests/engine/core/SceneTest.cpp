/*
 * Tests scene switches, additive and sub-scene loads, the persistent scene and object searches.
 * Builders registered with the scene table create nodes whose lifecycle callbacks go into the
 * shared Calls() log, and the tests compare its order to see what was torn down or built, and
 * when. Async loads return an operation that is polled between frames, so most tests alternate a
 * request, some Step calls and a check. SetUp loads no scene, which lets each test decide what the
 * first one is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::AddRecorder;
using coretest::Calls;
using coretest::Node;
using coretest::Record;
using coretest::Strings;

namespace {

class Controller : public Behaviour {
public:
    std::string label;
};
class DerivedController : public Controller {};

class SceneTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
    // The label tells controllers apart in the search tests, whatever object they sit on.
    static void Add(const std::string& label, GameObject* go) { go->AddComponent<Controller>()->label = label; }
};

}  // namespace

TEST_F(SceneTest, HeldAsyncSwitchStopsAtNinetyPercentAndTearsTheOldSceneDownFirst) {
    LoadScene([](Scene&) { Node("old"); });
    const int next = RegisterScene([](Scene&) { Node("new"); });
    // Drops the old scene's Awake and OnEnable, so its Start in the next frames is the first
    // entry.
    Calls().clear();
    auto op = SceneManager::LoadSceneAsync(next);
    // Without this hold the switch would finish within the steps below, and the state at 0.9 could
    // not be observed.
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->completed.Add([&](AsyncOperation&) { ++completions; });
    Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_TRUE(op->readyToActivate());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Calls(), (Strings{"old.Start"})) << "the old scene plays on meanwhile";
    Calls().clear();
    op->SetAllowSceneActivation(true);
    Step();
    // The old scene is gone completely before the first Awake of the new one. Start of the new
    // node is not in the list, as it waits for a later frame.
    EXPECT_EQ(Calls(), (Strings{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->readyToActivate());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(op->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneTest, ASecondSwitchWhileOneRunsIsRefusedAndLogged) {
    LoadScene([](Scene&) {});
    const int a = RegisterScene([](Scene&) { Node("a"); });
    const int b = RegisterScene([](Scene&) { Node("b"); });
    auto held = SceneManager::LoadSceneAsync(a);
    held->SetAllowSceneActivation(false);
    Step();
    // A refused load still returns an operation, already done and failed, so callers that poll it
    // do not wait forever.
    auto refused = SceneManager::LoadSceneAsync(b);
    EXPECT_TRUE(refused->isDone());
    EXPECT_TRUE(refused->failed());
    EXPECT_FALSE(SceneManager::LoadScene(b));
    // Two entries: one for the refused async call, one for the refused direct call.
    EXPECT_EQ(log().Count("a scene switch is already running"), 2);
    held->SetAllowSceneActivation(true);
    // The first frame makes the switch and the second runs a.Start. No entry of b appears, so the
    // refused loads were not queued.
    Step(2);
    EXPECT_EQ(Calls(), (Strings{"a.Awake", "a.OnEnable", "a.Start"}));
    EXPECT_TRUE(SceneManager::LoadScene(b)) << "free again once the switch is over";
}

TEST_F(SceneTest, AnUnknownSceneOrAFailingBuilderReportsAnErrorInsteadOfHanging) {
    auto unknown = SceneManager::LoadSceneAsync(4242);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->isDone());
    EXPECT_TRUE(unknown->failed());
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no scene index 4242"));

    const int broken = RegisterScene([](Scene&) {
        // Built before the throw, so the scene is left with one complete node when the builder
        // fails.
        Node("half");
        throw std::runtime_error("missing asset");
    });
    auto op = SceneManager::LoadSceneAsync(broken);
    EXPECT_TRUE(StepUntil([&] { return op->isDone(); }, 5));
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "failed: missing asset"));
    // There is no half.Start yet, because the stepping stopped in the frame that finished the
    // load.
    EXPECT_EQ(Calls(), (Strings{"half.Awake", "half.OnEnable"})) << "what was built still plays";
    EXPECT_TRUE(SceneManager::LoadScene(RegisterScene([](Scene&) {}))) << "and the next switch works";
}

TEST_F(SceneTest, AdditiveScenesLoadByNameAndUnloadWithEverythingTheyOwn) {
    LoadScene([](Scene&) { Node("level"); });
    SceneTable::RegisterNamed("Map", [](Scene&) {
        GameObject* go = Node("map");
        // The instance goes into the scene being built and not into the active one, which is why
        // two roots are counted on the map below.
        Object::Instantiate(Prefab{"timer", [](GameObject& root) { root.AddComponent<Controller>(); }});
        go->GetComponent<coretest::Recorder>()->Invoke([] { Record("game call"); }, 0.5);
        // Both delayed calls belong to the map's object and are due after half a second. The full
        // second stepped after the unload would reveal either one if it outlived its owner.
        Engine::Get().scheduler().Invoke(go, 0.5, [] { Record("real call"); }, true);
    });
    EXPECT_TRUE(SceneManager::LoadScene("Map", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Scene* map = SceneManager::GetSceneByName("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_NE(SceneManager::GetActiveScene(), map) << "an additive load keeps the active scene";
    EXPECT_EQ(map->rootCount(), 2);
    Step();
    int unloads = 0;
    auto token = SceneManager::sceneUnloaded.Add([&](Scene& s) { unloads += s.name() == "Map"; });
    Calls().clear();
    SceneManager::UnloadSceneAsync("Map");
    StepSeconds(1);
    // The event outlives this test while the listener refers to the local counter, so it has to be
    // removed before returning.
    SceneManager::sceneUnloaded.Remove(token);
    EXPECT_EQ(Calls(), (Strings{"map.OnDisable", "map.OnDestroy"}));
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Map"), nullptr);
}

TEST_F(SceneTest, SubScenesCompleteOnALaterFrameAndAreReleasedByHandOrWithTheirOwner) {
    SceneTable::RegisterNamed("Wall", [](Scene&) { Node("wall"); });
    Scene& level = LoadScene([](Scene&) {});

    // The second argument is the owning scene; unloading it releases the sub-scene too.
    auto op = SceneManager::LoadAdditiveAsync("Wall", &level, 100);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->priority(), 100);
    Step();
    EXPECT_FALSE(op->isDone()) << "never in the frame that asked";
    EXPECT_TRUE(StepUntil([&] { return op->isDone(); }, 5));
    ASSERT_NE(op->scene(), nullptr);
    SceneManager::Release(op);
    SceneManager::Release(op);  // idempotent
    Step();
    EXPECT_EQ(SceneManager::GetSceneByName("Wall"), nullptr);

    Calls().clear();
    auto dropped = SceneManager::LoadAdditiveAsync("Wall", &level);
    // Released before any frame has run, so the builder is not called and the log stays empty.
    SceneManager::Release(dropped);  // while in flight
    Step(3);
    EXPECT_TRUE(Calls().empty()) << "a released load is never built";

    auto owned = SceneManager::LoadAdditiveAsync("Wall");  // owned by the active scene
    StepUntil([&] { return owned->isDone(); }, 5);
    SceneTable::RegisterNamed("Other", [](Scene&) {});
    SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    // Another scene takes over as the active one before the level is unloaded. Wall still goes
    // with the level, so its owner was fixed when the load was requested and does not follow the
    // active scene.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Other"));
    SceneManager::UnloadSceneAsync(&level);
    Step(2);
    EXPECT_EQ(SceneManager::GetSceneByName("Wall"), nullptr) << "released with its owner scene";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, PersistentObjectsSurviveSwitchesAndKeepPlaying) {
    Ref<GameObject> keeper;
    LoadScene([&](Scene&) {
        // The last argument makes the node log its frame callbacks too, which the check for
        // keeper.LateUpdate relies on.
        keeper = Node("keeper", nullptr, true);
        GameObject* child = Node("child", keeper.get());
        Object::DontDestroyOnLoad(child);  // a child takes its whole tree along
    });
    ASSERT_TRUE(keeper->scene()->isPersistent());
    LoadScene([](Scene&) {});
    Step();
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Calls().back(), "keeper.LateUpdate");
    // The persistent scene comes first in AllScenes, although sceneCount leaves it out.
    EXPECT_EQ(SceneManager::AllScenes().front(), keeper->scene());
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene is not counted";
}

TEST_F(SceneTest, FindObjectOfTypeSearchesThePersistentSceneFirstThenScenesInLoadOrder) {
    SceneTable::RegisterNamed("Second", [](Scene&) { Add("second", GameObject::Create("s")); });
    // Of the five controllers under this root the default search skips three: the one with the
    // disabled component, the one on the inactive object and the one being destroyed. That leaves
    // "derived" and "later sibling", followed by "second" from the scene loaded later.
    LoadScene([](Scene&) {
        GameObject* root = GameObject::Create("root");
        GameObject* disabled = GameObject::Create("disabled", root->transform());
        Add("disabled", disabled);
        disabled->GetComponent<Controller>()->SetEnabled(false);
        GameObject* inactive = GameObject::Create("inactive", root->transform());
        Add("inactive", inactive);
        inactive->SetActive(false);
        GameObject* dying = GameObject::Create("dying", root->transform());
        Add("dying", dying);
        Object::Destroy(dying);
        GameObject* deep = GameObject::Create("deep", root->transform());
        GameObject::Create("deeper", deep->transform())->AddComponent<DerivedController>()->label = "derived";
        Add("later sibling", GameObject::Create("after", root->transform()));
    });
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    EXPECT_EQ(Object::FindObjectOfType<Controller>()->label, "derived") << "depth first, derived types count";
    std::vector<std::string> all;
    for (Controller* c : Object::FindObjectsOfType<Controller>()) all.push_back(c->label);
    EXPECT_EQ(all, (Strings{"derived", "later sibling", "second"}));
    // Disabled and inactive ones are now included, but the destroyed one stays out: two found
    // before in this scene, two added and one in the second scene make five.
    EXPECT_EQ(Object::FindObjectsOfType<Controller>(true).size(), 5u) << "inactive ones only when asked";

    LoadScene([](Scene&) {});  // nothing of the old scenes is found any more
    EXPECT_EQ(Object::FindObjectOfType<Controller>(), nullptr);
    GameObject* keeper = GameObject::Create("keeper");
    Add("persistent", keeper);
    Object::DontDestroyOnLoad(keeper);
    Add("active scene", GameObject::Create("plain"));
    EXPECT_EQ(Object::FindObjectOfType<Controller>()->label, "persistent");
}

TEST_F(SceneTest, StartUpHookRunsOnceBeforeTheFirstScene) {
    std::vector<std::string> order;
    // Has to be added before the first load of the test, since the hook fires only there.
    auto token = SceneManager::beforeFirstSceneLoad.Add([&] {
        order.push_back("hook");
        Object::DontDestroyOnLoad(GameObject::Create("Services"));
    });
    LoadScene([&](Scene&) { order.push_back("first scene"); });
    LoadScene([&](Scene&) { order.push_back("second scene"); });
    SceneManager::beforeFirstSceneLoad.Remove(token);
    EXPECT_EQ(order, (Strings{"hook", "first scene", "second scene"}));
    // The object made in the hook outlived both loads, as it was moved to the persistent scene.
    EXPECT_TRUE(SceneManager::persistentScene().rootCount() == 1);
}

TEST_F(SceneTest, LoadsAskedForInsideABuilderAreRefusedOrWaitForTheNextFrame) {
    const int other = RegisterScene([](Scene&) { Node("other"); });
    SceneTable::RegisterNamed("Extra", [](Scene&) { Node("extra"); });
    LoadScene([&](Scene&) {
        Node("outer");
        // The builder runs as part of a switch, so a second switch is refused at once, while the
        // additive load is accepted and put off.
        EXPECT_FALSE(SceneManager::LoadScene(other)) << "a switch is running";
        EXPECT_TRUE(SceneManager::LoadScene("Extra", LoadSceneMode::Additive));
    });
    EXPECT_EQ(Calls(), (Strings{"outer.Awake", "outer.OnEnable"}));
    Step();
    // The outer scene gets its Start before the postponed scene is built, both within the same
    // frame.
    EXPECT_EQ(Calls(), (Strings{"outer.Awake", "outer.OnEnable", "outer.Start", "extra.Awake", "extra.OnEnable"}));
    EXPECT_EQ(log().Count("a scene switch is already running"), 1);
}

TEST_F(SceneTest, TimeScalePersistsAcrossSwitches) {
    LoadScene([](Scene&) {});
    Time::SetTimeScale(0.5f);
    LoadScene([](Scene&) {});
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}
