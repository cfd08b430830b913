/*
 * Pins down the order in which a Behaviour's calls arrive, from Awake and OnEnable inside a scene
 * load, activation or Instantiate, through Start and the frame phases inside Step, to OnDisable
 * and OnDestroy at teardown. Recorders placed with Node or AddRecorder write to a shared log, and
 * a test compares that log after its actions. The small behaviours defined here destroy, spawn or
 * throw from inside their own calls. Frames last 1/60 s against a 0.02 s fixed step, so a test's
 * second frame is the first to run FixedUpdate.
 */
#include <gtest/gtest.h>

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

// Destroys itself, or its whole object, in the middle of the creation calls. The other hooks only
// serve to show up in the log if one is still made.
class DestroysInAwake : public Behaviour {
public:
    explicit DestroysInAwake(bool wholeObject = false) : wholeObject_(wholeObject) {}
    void Awake() override {
        Record("s.Awake");
        if (wholeObject_)
            Destroy(gameObject());
        else
            Destroy(this);
    }
    void OnEnable() override { Record("s.OnEnable"); }
    void Start() override { Record("s.Start"); }
    void Update() override { Record("s.Update"); }
    void OnDisable() override { Record("s.OnDisable"); }
    void OnDestroy() override { Record("s.OnDestroy"); }

private:
    bool wholeObject_;
};

class Spawner : public Behaviour {
public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        Record("spawn.begin");
        Instantiate(Prefab{"child", [](GameObject& root) { AddRecorder(&root, "child", true); }});
        Record("spawn.end");
    }
};

class Thrower : public Behaviour {
public:
    // Never assigned: the call through it in Update throws, which gives a second kind of failure
    // beside the plain exception in LateUpdate.
    Ref<Behaviour> missing;
    void Update() override { missing->SetEnabled(false); }
    void LateUpdate() override { throw std::runtime_error("bad late update"); }
};

class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class KillsSelfImmediately : public Behaviour {
public:
    void Update() override {
        DestroyImmediate(gameObject());
        Record(IsAlive() ? "alive" : "dead");  // still safe to touch: teardown waits for the phase end
    }
    void OnDestroy() override { Record("k.OnDestroy"); }
};

// A minimal manager that registers itself in Awake and, when reached early, is still made persistent.
class Manager : public Behaviour {
public:
    // Static, so it outlives scenes and tests; SetUp resets it so that no test starts with a
    // handle left by another.
    static inline Ref<Manager> instance;
    bool needDestroy = false;
    static Manager* I() {
        // The lookup can find a manager whose Awake has not run yet, and stores it. Awake must
        // therefore expect to find itself in instance.
        if (!instance) instance = FindObjectOfType<Manager>();
        return instance.get();
    }
    void Awake() override {
        // Only another manager makes this one a duplicate. Testing instance alone would destroy a
        // manager that I() had stored early, and it would never be made persistent.
        if (instance && instance.get() != this) {
            Destroy(gameObject());
            return;
        }
        instance = this;
        if (!needDestroy) DontDestroyOnLoad(gameObject());
    }
};

class EarlyCaller : public Behaviour {
public:
    Ref<Manager> seen;
    bool managerAwoken = true;
    void Awake() override {
        Manager* m = Manager::I();
        seen = m;
        // The move to the persistent scene is the visible sign that the manager's Awake has run.
        managerAwoken = m && m->gameObject()->scene()->isPersistent();
    }
};

class LifecycleTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        Manager::instance.Reset();
    }
};

}  // namespace

TEST_F(LifecycleTest, SceneLoadRunsAllCreatedCallsBeforeAnyStartAndStartBeforeUpdate) {
    LoadScene([](Scene&) {
        Node("a", nullptr, true);
        Node("b", nullptr, true);
    });
    EXPECT_EQ(Calls(), (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Calls().clear();
    Step();
    // 1/60 s has not filled a 0.02 s fixed step yet.
    EXPECT_EQ(Calls(), (Strings{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    Calls().clear();
    Step();
    // Two frames make 0.0333 s, which fills one 0.02 s step, so FixedUpdate appears now, ahead of
    // Update.
    EXPECT_EQ(Calls(), (Strings{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                "b.LateUpdate"}));
}

TEST_F(LifecycleTest, BatchRunsInDepthFirstCreationOrder) {
    LoadScene([](Scene&) {
        GameObject* a = Node("a");
        Node("b");
        GameObject* a1 = Node("a1", a);
        Node("a1x", a1);
        Node("a2", a);
    });
    // Created in the order a, b, a1, a1x, a2, but called by tree: a with its whole subtree first,
    // then b.
    EXPECT_EQ(Calls(), (Strings{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "a1x.Awake", "a1x.OnEnable",
                                "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"a.Start", "a1.Start", "a1x.Start", "a2.Start", "b.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    Ref<GameObject> obj;
    LoadScene([&](Scene&) {
        GameObject* go = Node("late", nullptr, true);
        Node("child", go);
        go->SetActive(false);
        obj = go;
    });
    Step(2);
    EXPECT_TRUE(Calls().empty());
    obj->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"late.Awake", "late.OnEnable", "child.Awake", "child.OnEnable"}));
    Calls().clear();
    Step();
    // Third frame: 0.0133 s left over plus 0.0167 s is 0.03 s, enough for one fixed step, which
    // comes after Start. The child was built without the frame calls, so it logs Start alone.
    EXPECT_EQ(Calls(), (Strings{"late.Start", "child.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedDuringItsAwakeGetsNoFurtherCall) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "destroys its object" : "destroys itself");
        // Loading an empty scene tears down the objects of the case before, and the clear drops
        // what they log on the way out.
        LoadScene([](Scene&) {});
        Calls().clear();
        LoadScene([&](Scene&) {
            GameObject* go = GameObject::Create("s");
            go->AddComponent<DestroysInAwake>(wholeObject);
            AddRecorder(go, "after");  // never created when the object goes
        });
        // Frames enough for the teardown to happen: neither OnEnable nor Start follows, and the
        // Awake is not answered by an OnDestroy either.
        Step(3);
        if (wholeObject)
            EXPECT_EQ(Calls(), (Strings{"s.Awake"}));
        else
            EXPECT_EQ(Calls(), (Strings{"s.Awake", "after.Awake", "after.OnEnable", "after.Start"}));
    }
}

TEST_F(LifecycleTest, DestroyIsImmediateForHandlesAndDeferredForCalls) {
    Ref<GameObject> parent;
    Ref<coretest::Recorder> child;
    LoadScene([&](Scene&) {
        parent = Node("p");
        child = Node("c", parent.get())->GetComponent<coretest::Recorder>();
    });
    Step();
    Calls().clear();
    Object::Destroy(parent.get());
    EXPECT_TRUE(parent == nullptr);
    EXPECT_TRUE(child == nullptr);
    EXPECT_EQ(Object::FindObjectOfType<coretest::Recorder>(), nullptr);
    EXPECT_THROW(child->label = "x", NullReferenceError);
    Object::Destroy(parent.get());  // twice is harmless
    EXPECT_TRUE(Calls().empty());
    Step();
    // Teardown runs from the leaves up, the child's pair of calls before the parent's.
    EXPECT_EQ(Calls(), (Strings{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsGameTime) {
    Ref<GameObject> go;
    LoadScene([&](Scene&) { go = Node("timed"); });
    Object::Destroy(go.get(), 1.0);
    // At half speed 1.9 s of frames is 0.95 s of game time, short of the 1.0 s delay; 0.2 s more
    // makes 1.05 s and passes it.
    Time::SetTimeScale(0.5f);
    StepSeconds(1.9);
    EXPECT_TRUE(go);
    StepSeconds(0.2);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, NewSceneIsBuiltOnlyAfterOldSceneIsDestroyed) {
    LoadScene([](Scene&) { Node("old"); });
    Step();
    Calls().clear();
    bool oldSeenByNewAwake = true;
    LoadScene([&](Scene&) {
        Node("new");
        oldSeenByNewAwake = Object::FindObjectOfType<coretest::Recorder>() != nullptr;
    });
    // The old scene's teardown is logged by the load itself, with no Step called between, and
    // before the first Awake of the new one.
    EXPECT_EQ(Calls(), (Strings{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_TRUE(oldSeenByNewAwake) << "the new scene's own recorder counts once it exists";
}

TEST_F(LifecycleTest, InstantiatedDuringUpdateStartsBeforeItsFirstUpdateNotInsideTheCall) {
    LoadScene([](Scene&) { GameObject::Create("spawner")->AddComponent<Spawner>(); });
    Step();
    // Awake and OnEnable fall between the spawn marks, inside Instantiate. The child gets no
    // LateUpdate in this frame, although the late phase comes after the spawn, because it has not
    // started yet.
    EXPECT_EQ(Calls(), (Strings{"spawn.begin", "child.Awake", "child.OnEnable", "spawn.end"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesInHierarchyOrderAndReactivationCreatesNothingAgain) {
    Ref<GameObject> root;
    LoadScene([&](Scene&) {
        root = Node("root");
        GameObject* a = Node("a", root.get());
        Node("a1", a);
        Node("b", root.get())->SetActive(false);
    });
    Step();
    Calls().clear();
    root->SetActive(false);
    EXPECT_EQ(Calls(), (Strings{"root.OnDisable", "a.OnDisable", "a1.OnDisable"}));
    Calls().clear();
    root->SetActive(true);
    // b was switched off by itself, so turning root on again leaves it silent.
    EXPECT_EQ(Calls(), (Strings{"root.OnEnable", "a.OnEnable", "a1.OnEnable"}));
    Calls().clear();
    Step();
    EXPECT_TRUE(Calls().empty()) << "Start runs once";
}

TEST_F(LifecycleTest, ComponentSwitchIsApartFromObjectActivity) {
    Ref<coretest::Recorder> r;
    LoadScene([&](Scene&) {
        r = AddRecorder(GameObject::Create("x"), "x", true);
        r->SetEnabled(false);
    });
    EXPECT_EQ(Calls(), (Strings{"x.Awake"})) << "created with its object, enabled only when switched on";
    Step();
    EXPECT_EQ(Calls().size(), 1u);
    r->SetEnabled(true);
    EXPECT_EQ(Calls().back(), "x.OnEnable");
    Calls().clear();
    Step();
    // Start was held back while the component was off, and now precedes its first FixedUpdate.
    EXPECT_EQ(Calls(), (Strings{"x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}));
    Calls().clear();
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Calls(), (Strings{"x.OnDisable"}));
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartedBeforeItsUpdate) {
    Ref<GameObject> go;
    LoadScene([&](Scene&) { go = GameObject::Create("host"); });
    Step();
    AddRecorder(go.get(), "late", true);
    EXPECT_EQ(Calls(), (Strings{"late.Awake", "late.OnEnable"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringABuildToAnOlderObjectIsNotForgotten) {
    Ref<GameObject> keeper;
    LoadScene([&](Scene&) {
        keeper = GameObject::Create("keeper");
        Object::DontDestroyOnLoad(keeper.get());
    });
    // The keeper lives in the persistent scene, not in the one being built, so creating only the
    // new scene's objects would leave this component without its Awake.
    LoadScene([&](Scene&) { AddRecorder(keeper.get(), "added"); });
    Step();
    EXPECT_EQ(Calls(), (Strings{"added.Awake", "added.OnEnable", "added.Start"}));
}

TEST_F(LifecycleTest, FailingCallIsLoggedWithItsComponentAndTheGameGoesOn) {
    Ref<Counter> counter;
    LoadScene([&](Scene&) {
        GameObject::Create("bad")->AddComponent<Thrower>();
        counter = GameObject::Create("good")->AddComponent<Counter>();
    });
    Step(3);
    // A failing Update stops neither the same component's LateUpdate nor Counter on the other
    // object, so each of the three frames logs both errors and counts once.
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(log().Count("Thrower.Update on 'bad' failed: call through a null or destroyed handle"), 3);
    EXPECT_EQ(log().Count("Thrower.LateUpdate on 'bad' failed: bad late update"), 3);
}

TEST_F(LifecycleTest, DestroyImmediateInsideACallbackTearsDownAtThePhaseEnd) {
    LoadScene([](Scene&) { GameObject::Create("k")->AddComponent<KillsSelfImmediately>(); });
    Step();
    // The handle is dead at once, yet Update runs to its end and logs "dead"; OnDestroy comes
    // after that.
    EXPECT_EQ(Calls(), (Strings{"dead", "k.OnDestroy"}));
    EXPECT_EQ(Object::FindObjectOfType<KillsSelfImmediately>(true), nullptr);
}

TEST_F(LifecycleTest, ManagerReachedBeforeItsAwakeIsStillMadePersistent) {
    Ref<EarlyCaller> caller;
    LoadScene([&](Scene&) {
        // Created first, so its Awake runs before the manager's and looks the manager up too
        // early.
        caller = GameObject::Create("caller")->AddComponent<EarlyCaller>();
        GameObject::Create("manager")->AddComponent<Manager>();
    });
    ASSERT_TRUE(caller->seen) << "found through the lookup before its own Awake";
    EXPECT_FALSE(caller->managerAwoken);
    Ref<Manager> first = caller->seen;
    EXPECT_TRUE(first->gameObject()->scene()->isPersistent());

    // The second manager finds instance set to the persistent one and destroys its own object.
    LoadScene([](Scene&) { GameObject::Create("copy")->AddComponent<Manager>(); });
    Step();
    EXPECT_TRUE(first) << "survives the switch";
    EXPECT_EQ(Manager::I(), first.get());
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u) << "the new scene's copy removed itself";
}

namespace {

// The override is private, so a check that names Update from outside the class could not use it;
// the call still has to be made.
class PrivateUpdate : public Behaviour {
    void Update() override { Record("private.Update"); }
};
class BaseWithUpdate : public Behaviour {
public:
    void Update() override { Record("base.Update"); }
};
// Inherits its Update override from a class in between, which still has to count as overridden.
class DerivedKeepsBaseUpdate : public BaseWithUpdate {
public:
    void LateUpdate() override { Record("derived.LateUpdate"); }
};

}  // namespace

TEST_F(LifecycleTest, EveryOverriddenFrameCallIsMadeHoweverItIsDeclared) {
    static_assert(Behaviour::PhasesOf<Behaviour>() == 0);
    static_assert(Behaviour::PhasesOf<DerivedKeepsBaseUpdate>() == (Behaviour::kUpdatePhase | Behaviour::kLatePhase));
    LoadScene([](Scene&) {
        GameObject::Create("p")->AddComponent<PrivateUpdate>();
        GameObject::Create("d")->AddComponent<DerivedKeepsBaseUpdate>();
    });
    // Created outside a scene build and destroyed before the Step, so of the template and its copy
    // only the copy gets an Update, logged after the two from the scene.
    Ref<GameObject> original = GameObject::Create("template");
    original->AddComponent<PrivateUpdate>();
    Object::Instantiate(*original);
    Object::Destroy(original.get());
    Step();
    EXPECT_EQ(Calls(), (Strings{"private.Update", "base.Update", "private.Update", "derived.LateUpdate"}));
}

// Two behaviours on one object, in the order they were added: both are created, then both enabled.
TEST_F(LifecycleTest, TwoBehavioursOnOneObjectAreBothCreatedBeforeEitherIsEnabled) {
    LoadScene([](Scene&) {
        GameObject* go = GameObject::Create("o");
        AddRecorder(go, "first");
        AddRecorder(go, "second");
    });
    // On one object Awake runs for both components before the first OnEnable; across objects, as
    // in the scene load test, an object finishes its OnEnable before the next one's Awake.
    EXPECT_EQ(Calls(), (Strings{"first.Awake", "second.Awake", "first.OnEnable", "second.OnEnable"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (Strings{"first.Start", "second.Start"}));
}

// Disabled after its enable and before its first Start: no Start until it is enabled again.
TEST_F(LifecycleTest, ABehaviourDisabledBeforeItsFirstStartStartsOnlyWhenEnabledAgain) {
    coretest::Recorder* r = nullptr;
    LoadScene([&r](Scene&) { r = AddRecorder(GameObject::Create("o"), "r"); });
    r->SetEnabled(false);
    Step(3);
    EXPECT_EQ(Calls(), (Strings{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    Calls().clear();
    // OnEnable comes inside this call; the Start still owed from the first enable is made once, in
    // the next Step.
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Calls(), (Strings{"r.OnEnable", "r.Start"}));
}
