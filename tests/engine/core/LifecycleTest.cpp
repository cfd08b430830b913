#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class SelfDestroyingInAwake : public Behaviour {
public:
    void Awake() override {
        g_calls.push_back("s.Awake");
        Destroy(this);
    }
    void OnEnable() override { g_calls.push_back("s.OnEnable"); }
    void Start() override { g_calls.push_back("s.Start"); }
    void Update() override { g_calls.push_back("s.Update"); }
    void OnDestroy() override { g_calls.push_back("s.OnDestroy"); }
};

class LifecycleTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, SceneLoadRunsAllCreatedCallsBeforeAnyStartAndStartBeforeUpdate) {
    LoadScene([](Scene&) {
        auto* a = GameObject::Create("a")->AddComponent<Recorder>();
        a->label = "a";
        auto* b = GameObject::Create("b")->AddComponent<Recorder>();
        b->label = "b";
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    Ref<GameObject> obj;
    LoadScene([&](Scene&) {
        auto* go = GameObject::Create("late");
        go->AddComponent<Recorder>()->label = "late";
        go->SetActive(false);
        obj = go;
    });
    Step(2);
    EXPECT_TRUE(g_calls.empty());
    obj->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(g_calls.back(), "late.Update");
}

TEST_F(LifecycleTest, ComponentDestroyedInAwakeGetsNoFurtherCall) {
    LoadScene([](Scene&) { GameObject::Create("s")->AddComponent<SelfDestroyingInAwake>(); });
    Step(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake"}));
}

TEST_F(LifecycleTest, DestroyIsImmediateForHandlesAndDeferredForCalls) {
    Ref<GameObject> parent;
    Ref<Recorder> child;
    LoadScene([&](Scene&) {
        auto* p = GameObject::Create("p");
        p->AddComponent<Recorder>()->label = "p";
        auto* c = GameObject::Create("c", p->transform());
        child = c->AddComponent<Recorder>();
        child->label = "c";
        parent = p;
    });
    Step();
    g_calls.clear();
    Object::Destroy(parent.get());
    EXPECT_TRUE(parent == nullptr);
    EXPECT_TRUE(child == nullptr);
    EXPECT_THROW(child->label = "x", NullReferenceError);
    Object::Destroy(parent.get());  // twice is harmless
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, NewSceneIsBuiltOnlyAfterOldSceneIsDestroyed) {
    LoadScene([](Scene&) { GameObject::Create("old")->AddComponent<Recorder>()->label = "old"; });
    Step();
    g_calls.clear();
    LoadScene([](Scene&) { GameObject::Create("new")->AddComponent<Recorder>()->label = "new"; });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
}
