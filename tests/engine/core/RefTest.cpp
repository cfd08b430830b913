/*
 * Checks that a Ref reads as null as soon as its object is destroyed, by whichever route, and
 * stays null after the object's slot is used again. Objects are built inside a LoadScene builder
 * but held in Ref variables declared outside it, so the handles outlive what they name. The last
 * test covers conversion, casts and comparison between handles of different types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Other : public Behaviour {};

class RefTest : public fifteen::testing::EngineFixture {};

}  // namespace

TEST_F(RefTest, HandleReadsNullOnceItsObjectIsGone) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> kill;
    };
    const Case cases[] = {
        {"Destroy", [](GameObject* go) { Object::Destroy(go); }},
        {"Destroy then frame", [this](GameObject* go) { Object::Destroy(go); Step(); }},
        {"DestroyImmediate", [](GameObject* go) { Object::DestroyImmediate(go); }},
        {"destroy the parent", [](GameObject* go) { Object::Destroy(go->transform()->parent()->gameObject()); }},
        {"scene switch", [this](GameObject*) { LoadScene([](Scene&) {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> go;
        Ref<coretest::Recorder> rec;
        Ref<Transform> tr;
        LoadScene([&](Scene&) {
            go = GameObject::Create("x", GameObject::Create("parent")->transform());
            rec = coretest::AddRecorder(go.get(), "x");
            tr = go->transform();
        });
        // One frame runs first, so the kill hits an object already in play and not one just built.
        Step();
        c.kill(go.get());
        EXPECT_TRUE(go == nullptr);
        EXPECT_TRUE(rec == nullptr);
        EXPECT_TRUE(tr == nullptr);
        EXPECT_FALSE(rec);
        EXPECT_EQ(rec.get(), nullptr);
        EXPECT_THROW(rec->label = "x", NullReferenceError);
        EXPECT_THROW((void)go->name(), NullReferenceError);
    }
}

TEST_F(RefTest, AReusedSlotNeverRevivesAnOldHandle) {
    Ref<GameObject> old;
    LoadScene([&](Scene&) { old = GameObject::Create("old"); });
    const ObjectId oldId = old.id();
    Object::DestroyImmediate(old.get());
    bool reused = false;
    // The || short-circuits, so creation stops at the first object that lands on the old index.
    // Without such a hit the null check below would prove nothing about reuse, hence the check on
    // reused.
    for (int i = 0; i < 64; ++i) reused = reused || GameObject::Create("new")->id().index == oldId.index;
    EXPECT_TRUE(reused);
    EXPECT_TRUE(old == nullptr);
}

TEST_F(RefTest, ConversionsAndComparisons) {
    Ref<coretest::Recorder> rec;
    LoadScene([&](Scene&) { rec = coretest::AddRecorder(GameObject::Create("x"), "x"); });
    Ref<Behaviour> asBase = rec;
    EXPECT_TRUE(asBase == rec);
    EXPECT_EQ(asBase.As<coretest::Recorder>().get(), rec.get());
    // A cast to a type the object does not have gives null, not a mistyped pointer.
    EXPECT_EQ(asBase.As<Other>().get(), nullptr);
    EXPECT_TRUE(Ref<Other>() == nullptr);
    EXPECT_TRUE(Ref<Other>(nullptr) == Ref<Behaviour>());
}
