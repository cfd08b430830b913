/*
 * Checks what Object::Instantiate makes out of a live object or a Prefab. A test builds an
 * original or a builder function, makes a copy from it and compares the copy's values, handles,
 * placement or logged calls. Linker carries the kinds of links a copy must handle, and its
 * OnCloned and Awake together show which of the two runs first. NotCopyable is a component that
 * has to be left out while the rest of the object is still copied.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::AddRecorder;
using coretest::Calls;
using coretest::Record;
using coretest::Strings;

namespace {

class Linker : public Behaviour {
public:
    int value = 0;
    Ref<GameObject> inside;
    Ref<Linker> self;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> list;
    std::function<std::string()> nameOfInside;
    bool clonedBeforeAwake = false;
    bool cloned = false;

    // Keeps what cloned was at this moment: it is true only if OnCloned ran first. The test's
    // original is not itself a clone, so both flags are false there and a true one in the copy was
    // not just copied over.
    void Awake() override { clonedBeforeAwake = cloned; }

protected:
    void OnCloned() override { cloned = true; }
};

class NotCopyable : public Behaviour {
public:
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
    std::unique_ptr<int> native = std::make_unique<int>(1);
};

class InstantiateTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
};

}  // namespace

TEST_F(InstantiateTest, CopiesValuesAndPointsInternalHandlesAtTheCopy) {
    Ref<GameObject> original, external;
    LoadScene([&](Scene&) {
        external = GameObject::Create("external");
        original = GameObject::Create("template");
        original->SetTag("Bot");
        original->SetLayer(15);
        original->transform()->SetLocalPosition({1, 2, 3});
        original->transform()->SetLocalScale({2, 2, 2});
        GameObject* child = GameObject::Create("child", original->transform());
        child->SetActive(false);
        auto* l = original->AddComponent<Linker>();
        l->value = 7;
        l->inside = child;
        l->self = l;
        l->outside = external;
        l->list = {original->transform(), child->transform()};
        // The lambda holds its own handle to the child. Copying a std::function copies that handle
        // too, so it must be turned to the copy's child like the plain members.
        Ref<GameObject> captured = child;
        l->nameOfInside = [captured] { return captured ? captured->name() : "gone"; };
    });
    GameObject* copy = Object::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* l = copy->GetComponent<Linker>();
    GameObject* copyChild = copy->transform()->Find("child")->gameObject();
    EXPECT_EQ(copy->name(), "template(Clone)");
    EXPECT_EQ(copy->tag(), "Bot");
    EXPECT_EQ(copy->layer(), 15);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(copyChild->activeSelf());
    EXPECT_EQ(l->value, 7);
    EXPECT_EQ(l->inside.get(), copyChild);
    EXPECT_EQ(l->self.get(), l);
    EXPECT_EQ(l->outside.get(), external.get());
    ASSERT_EQ(l->list.size(), 2u);
    EXPECT_EQ(l->list[0].get(), copy->transform());
    EXPECT_EQ(l->list[1].get(), copyChild->transform());
    // With the original gone, a handle still aimed at its child would answer "gone".
    Object::Destroy(original.get());
    EXPECT_EQ(l->nameOfInside(), "child") << "a handle captured by a copied callback follows the copy";
    EXPECT_TRUE(l->clonedBeforeAwake);
}

TEST_F(InstantiateTest, CreatedAndEnabledInsideTheCallStartedBeforeTheFirstUpdate) {
    Ref<GameObject> original;
    LoadScene([&](Scene&) {
        original = GameObject::Create("t");
        AddRecorder(original.get(), "t", true);
        original->SetActive(false);  // a template kept out of play
    });
    Step();
    GameObject* copy = Object::Instantiate(*original, nullptr);
    EXPECT_FALSE(copy->activeSelf()) << "an inactive template's copy stays inactive";
    EXPECT_TRUE(Calls().empty());
    copy->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"t.Awake", "t.OnEnable"}));

    Calls().clear();
    original->SetActive(true);
    // Drops the original's own Awake and OnEnable, which the activation has just logged.
    Calls().clear();
    Object::Instantiate(*original, Vector3(5, 0, 0), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(Calls(), (Strings{"t.Awake", "t.OnEnable"})) << "Start is queued, never run inside the call";
    Calls().clear();
    Step();
    // Three objects wait for Start here, both copies and the original; only the first line is
    // compared.
    EXPECT_EQ(Calls().front(), "t.Start");
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    Ref<GameObject> original, parent;
    LoadScene([&](Scene&) {
        parent = GameObject::Create("parent");
        parent->transform()->SetPosition({10, 0, 0});
        original = GameObject::Create("t");
        original->transform()->SetPosition({1, 0, 0});
    });
    GameObject* local = Object::Instantiate(*original, parent->transform());
    GameObject* world = Object::Instantiate(*original, parent->transform(), true);
    GameObject* placed = Object::Instantiate(*original, Vector3(0, 5, 0), Quaternion(1, 0, 0, 0), parent->transform());
    // The parent stands at x = 10 and the original at x = 1. Without the flag 1 is kept as the
    // local position, 10 + 1 = 11; with true the world position stays 1; an explicit position is
    // taken as a world one.
    EXPECT_EQ(local->transform()->position(), Vector3(11, 0, 0));
    EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
}

TEST_F(InstantiateTest, DisabledComponentsStayDisabledAndUncopyableOnesAreLeftOutWithAnError) {
    Ref<GameObject> original;
    LoadScene([&](Scene&) {
        original = GameObject::Create("t");
        AddRecorder(original.get(), "off")->SetEnabled(false);
        original->AddComponent<NotCopyable>();
    });
    Calls().clear();
    GameObject* copy = Object::Instantiate(*original);
    EXPECT_FALSE(copy->GetComponent<coretest::Recorder>()->enabled());
    // The copied Recorder is created, so Awake is logged, but being switched off it gets no
    // OnEnable.
    EXPECT_EQ(Calls(), (Strings{"off.Awake"}));
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot be copied"));
}

TEST_F(InstantiateTest, TemplateBuilderRunsBeforeAnyCallOfTheTree) {
    bool childSawParentValue = false;
    class Reads : public Behaviour {
    public:
        bool* out = nullptr;
        // out is set only after AddComponent returns, so an Awake run inside AddComponent would
        // write through null. With the calls held back until the builder ends, the parent's Linker
        // is there too.
        void Awake() override { *out = transform()->parent()->GetComponent<Linker>()->value == 3; }
    };
    LoadScene([](Scene&) {});
    const Prefab prefab{"soldier", [&](GameObject& root) {
                            auto* reads = GameObject::Create("eyes", root.transform())->AddComponent<Reads>();
                            reads->out = &childSawParentValue;
                            root.AddComponent<Linker>()->value = 3;  // added after the child, still in time
                        }};
    GameObject* a = Object::Instantiate(prefab, Vector3(0, 0, 4), Quaternion(1, 0, 0, 0));
    EXPECT_TRUE(childSawParentValue);
    // A prefab's name is used as it is, without the "(Clone)" that a copied object gets.
    EXPECT_EQ(a->name(), "soldier");
    EXPECT_EQ(a->transform()->position(), Vector3(0, 0, 4));
}

TEST_F(InstantiateTest, ADestroyedOriginalGivesNothing) {
    Ref<GameObject> original;
    LoadScene([&](Scene&) { original = GameObject::Create("t"); });
    // Taken first because the Ref reads null after Destroy. No Step may come before the
    // Instantiate call, since *raw still has to refer to an object waiting for teardown.
    GameObject* raw = original.get();
    Object::Destroy(raw);
    EXPECT_EQ(Object::Instantiate(*raw), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "the original object is destroyed"));
}
