/*
 * Checks how an Event treats its listeners when they are added, removed, destroyed or fail, also
 * while a raise is running. The fixture loads a scene with two Listener objects, whose handlers
 * write lines to the call log behind Calls(); a test raises an event and compares that log with
 * the lines it expects. The log is shared, so it is cleared after the listeners are built and
 * again between two raises.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/engine/core/CallLog.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using coretest::Calls;
using coretest::Record;
using coretest::Strings;

namespace {

class Listener : public Behaviour {
public:
    std::string label;
    void OnHit(int n) { Record(label + ":" + std::to_string(n)); }
    void OnOther(int n) { Record(label + " other:" + std::to_string(n)); }
};

class EventTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeListeners();
    }
    // Called again for each case of the snapshot test, because one case destroys a's object.
    // Loading a scene replaces the earlier pair, a and b are pointed at the new ones, and the log
    // is emptied last so that nothing from the load counts.
    void MakeListeners() {
        LoadScene([this](Scene&) {
            for (const char* name : {"a", "b"}) {
                auto* l = GameObject::Create(name)->AddComponent<Listener>();
                l->label = name;
                (name[0] == 'a' ? a : b) = l;
            }
        });
        Calls().clear();
    }
    Ref<Listener> a, b;
};

}  // namespace

TEST_F(EventTest, ReentrantChangesFollowTheSnapshotRule) {
    struct Case {
        const char* name;
        // Runs inside the first listener during the first raise only.
        std::function<void(Event<int>&, Event<int>::Token self, Event<int>::Token later)> during;
        Strings firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"removing a later listener skips it at once", [](Event<int>& e, auto, auto later) { e.Remove(later); },
         {"first:1", "a:1"}, {"first:2", "a:2"}},
        {"removing itself ends it after this call", [](Event<int>& e, auto self, auto) { e.Remove(self); },
         {"first:1", "a:1", "b:1"}, {"a:2", "b:2"}},
        {"a listener added meanwhile is first called at the next raise",
         [](Event<int>& e, auto, auto) { e.Add([](int n) { Record("new:" + std::to_string(n)); }); },
         {"first:1", "a:1", "b:1"}, {"first:2", "a:2", "b:2", "new:2"}},
        {"a listener whose owner dies meanwhile is skipped and dropped",
         [this](Event<int>&, auto, auto) { Object::Destroy(a->gameObject()); }, {"first:1", "b:1"}, {"first:2", "b:2"}},
        {"removing an unknown listener does nothing", [](Event<int>& e, auto, auto) { e.Remove(Event<int>::Token{999}); },
         {"first:1", "a:1", "b:1"}, {"first:2", "a:2", "b:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeListeners();
        Event<int> e;
        bool first = true;
        Event<int>::Token self = 0, later = 0;
        // Captures by reference because self and later get their tokens only after this lambda
        // exists; by the first raise both are filled in.
        self = e.Add([&](int n) {
            Record("first:" + std::to_string(n));
            if (first) c.during(e, self, later);
            // Runs after the change, so in the self-removal case this closure is still in use
            // after it was removed; the event has to keep it alive until the call returns.
            first = false;
        });
        e.Add(a.get(), &Listener::OnHit);
        later = e.Add(b.get(), [this](int n) { b->OnHit(n); });
        e.Raise(1);
        EXPECT_EQ(Calls(), c.firstRaise);
        Calls().clear();
        e.Raise(2);
        EXPECT_EQ(Calls(), c.secondRaise);
    }
}

TEST_F(EventTest, MemberListenersAreRemovedByIdentity) {
    Event<int> e;
    e.Raise(0);  // no listeners: nothing happens
    e.Add(a.get(), &Listener::OnHit);
    e.Add(a.get(), &Listener::OnOther);
    e.Add(a.get(), &Listener::OnHit);
    e.Remove(b.get(), &Listener::OnHit);  // never added: nothing happens
    e.Remove(a.get(), &Listener::OnHit);  // the most recent one goes
    e.Raise(1);
    // Of OnHit, OnOther, OnHit the last goes, which leaves the first two in order. Removing the
    // oldest OnHit instead would give "a other:1" before "a:1".
    EXPECT_EQ(Calls(), (Strings{"a:1", "a other:1"}));
    e.RemoveAllOf(a.get());
    EXPECT_TRUE(e.Empty());
}

TEST_F(EventTest, AFailingListenerIsLoggedWithItsOwnerAndTheOthersAreCalled) {
    Event<> e;
    e.Add(a.get(), [] { throw std::runtime_error("listener broke"); });
    e.Add([] { Record("after"); });
    e.Raise();
    EXPECT_EQ(Calls(), (Strings{"after"}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Listener event listener on 'a' failed: listener broke"));
}

TEST_F(EventTest, ACopiedEventStartsEmpty) {
    Event<int> e;
    e.Add([](int) { Record("original"); });
    Event<int> copy(e);
    copy.Raise(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(e.Count(), 1u);
}
