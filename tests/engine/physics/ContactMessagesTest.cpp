/*
 * Checks which trigger and collision messages colliders send, to whom, in what order and with what
 * contact data. Make builds overlapping boxes of a chosen body kind that carry a ContactLog, tests
 * then step, move or switch them, and LogOf reads back what each object heard. ContactDeliveryTest
 * adds Journal behaviours that write into one shared list, which shows the order across objects
 * and what happens when a callback changes the scene. The last tests drop balls on a floor to
 * cover real impacts, sleeping, late listeners, layers and a solid that becomes a trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::BodyKind;
using engine::GameObject;
using engine::Vector3;

class ContactMessagesTest : public PhysicsTest {
protected:
    // A unit box of the given kind that neither falls nor gets pushed away.
    GameObject* Make(const std::string& name, BodyKind kind, bool trigger, const Vector3& at) {
        GameObject* go = Box(name, at);
        go->GetComponent<engine::Collider>()->SetTrigger(trigger);
        // Static means having no Rigidbody at all, so only the other two kinds get one. Freezing
        // all axes keeps a dynamic box in place even while it overlaps a solid one.
        if (kind != BodyKind::Static) {
            auto* rb = Body(go, kind == BodyKind::Kinematic, false);
            rb->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        }
        // The log is also what makes a pair count, since pairs without a listener are not tracked.
        go->AddComponent<ContactLog>();
        return go;
    }
    // The object must carry a ContactLog, because the result is dereferenced without a check.
    static ContactLog& LogOf(GameObject* go) { return *go->GetComponent<ContactLog>(); }
};

const char* KindName(BodyKind k) {
    switch (k) {
        case BodyKind::Static: return "static";
        case BodyKind::Kinematic: return "kinematic";
        case BodyKind::Dynamic: return "dynamic";
    }
    // Reached only for a value outside the three kinds; it keeps the function returning a string
    // on each path.
    return "?";
}

// Trigger messages when either is a trigger and either has a body; collision messages when both are solid
// and either is dynamic; nothing otherwise.
TEST_F(ContactMessagesTest, EveryPairOfBodyKindsFollowsTheMessageTable) {
    const BodyKind kinds[] = {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic};
    int cases = 0;
    // Each index packs a kind and a trigger flag: halving gives the kind and the remainder the
    // flag, so 3 is a kinematic trigger. Starting ib at ia visits each unordered pair once, pairs
    // of equal setups included, which gives 6 * 7 / 2 = 21 cases.
    for (int ia = 0; ia < 6; ++ia)
        for (int ib = ia; ib < 6; ++ib) {
            const BodyKind ka = kinds[ia / 2], kb = kinds[ib / 2];
            const bool ta = ia % 2, tb = ib % 2;
            // Two examples: a kinematic trigger with a static solid sends trigger messages, while
            // a kinematic solid with a static solid sends nothing, as neither is a trigger or
            // dynamic.
            const bool trigger = (ta || tb) && (ka != BodyKind::Static || kb != BodyKind::Static);
            const bool collision = !ta && !tb && (ka == BodyKind::Dynamic || kb == BodyKind::Dynamic);
            const std::string label = std::string(KindName(ka)) + (ta ? " trigger" : " solid") + " with " +
                                      KindName(kb) + (tb ? " trigger" : " solid");
            GameObject* a = Make("A", ka, ta, {0, 0, 0});
            GameObject* b = Make("B", kb, tb, {0.5f, 0, 0});
            // The unit boxes stand half a unit apart and overlap from the start. The first step
            // brings the enter and the next two a stay each; after the move, the fourth step
            // brings the exit, which is where the counts 1, 2 and 1 come from.
            Step(3);
            b->transform()->SetPosition({5, 0, 0});
            Step();
            for (GameObject* go : {a, b}) {
                const ContactLog& log = LogOf(go);
                const std::string other = go == a ? "B" : "A";
                EXPECT_EQ(log.Count("TriggerEnter"), trigger ? 1 : 0) << label;
                EXPECT_EQ(log.Count("TriggerStay"), trigger ? 2 : 0) << label;
                EXPECT_EQ(log.Count("TriggerExit"), trigger ? 1 : 0) << label;
                EXPECT_EQ(log.Count("CollisionEnter"), collision ? 1 : 0) << label;
                EXPECT_EQ(log.Count("CollisionStay"), collision ? 2 : 0) << label;
                EXPECT_EQ(log.Count("CollisionExit"), collision ? 1 : 0) << label;
                if (!log.entries.empty()) {
                    // An entry reads as message, colon, name of the other object, so the text
                    // after the colon must name the partner.
                    EXPECT_EQ(log.entries[0].substr(log.entries[0].find(':') + 1), other);
                }
            }
            // Removed at once, so that no box is left at the origin to touch the next pair.
            engine::Object::DestroyImmediate(a);
            engine::Object::DestroyImmediate(b);
            ++cases;
        }
    EXPECT_EQ(cases, 21);
}

TEST_F(ContactMessagesTest, EnablingAColliderInsideAnotherEntersAtTheNextStep) {
    GameObject* zone = Make("Zone", BodyKind::Static, true, {0, 0, 0});
    GameObject* visitor = Make("Visitor", BodyKind::Kinematic, false, {0.2f, 0, 0});
    auto* col = visitor->GetComponent<engine::Collider>();
    // Switched off before the first step, so the pair has not begun when the collider is enabled
    // later.
    col->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(LogOf(zone).entries.empty());
    col->SetEnabled(true);
    EXPECT_TRUE(LogOf(zone).entries.empty());  // nothing before the step
    Step();
    // Comparing the whole list also shows that the step which brings the enter does not bring a
    // stay as well.
    EXPECT_EQ(LogOf(zone).entries, std::vector<std::string>{"TriggerEnter:Visitor"});
    EXPECT_EQ(LogOf(visitor).entries, std::vector<std::string>{"TriggerEnter:Zone"});

    // The same for an object switched on inside.
    visitor->SetActive(false);
    Step();
    // Clears what was heard so far, so that only the messages after switching the object on are
    // compared.
    LogOf(zone).Clear();
    visitor->SetActive(true);
    Step();
    EXPECT_EQ(LogOf(zone).entries, std::vector<std::string>{"TriggerEnter:Visitor"});
}

TEST_F(ContactMessagesTest, KinematicBodyMovedByItsTransformEntersStaysAndExits) {
    GameObject* zone = Make("Zone", BodyKind::Static, true, {0, 0, 0});
    GameObject* mover = Make("Mover", BodyKind::Kinematic, false, {-5, 0, 0});
    Step(2);
    mover->transform()->SetPosition({-0.5f, 0, 0});
    // At x = -0.5 the mover covers -1 to 0 and overlaps the zone, which begins at -0.5. Three
    // steps give one enter and two stays.
    Step(3);
    mover->transform()->SetPosition({-5, 0, 0});
    // Of these two steps only the first brings an exit; the second must add nothing.
    Step(2);
    EXPECT_EQ(LogOf(zone).entries, (std::vector<std::string>{"TriggerEnter:Mover", "TriggerStay:Mover",
                                                              "TriggerStay:Mover", "TriggerExit:Mover"}));
}

TEST_F(ContactMessagesTest, DisablingDeactivatingOrDestroyingSendsNoExit) {
    // Each case is a way to end the contact without moving the player out. The name goes into the
    // failure text, as all cases share the same checks.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> leave;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* g) { g->GetComponent<engine::Collider>()->SetEnabled(false); }},
        {"object deactivated", [](GameObject* g) { g->SetActive(false); }},
        {"object destroyed", [](GameObject* g) { engine::Object::Destroy(g); }},
        {"collider destroyed", [](GameObject* g) { engine::Object::Destroy(g->GetComponent<engine::Collider>()); }},
        {"body disabled", [](GameObject* g) { g->GetComponent<engine::Rigidbody>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        GameObject* room = Make("Room", BodyKind::Static, true, {0, 0, 0});
        GameObject* player = Make("Player", BodyKind::Kinematic, false, {0.3f, 0, 0});
        // Some cases destroy the player, others leave it alive. The reference tells which, so that
        // the clean-up does not use a pointer to a dead object.
        const engine::Ref<GameObject> playerRef(player);
        Step(2);
        ASSERT_EQ(LogOf(room).Count("TriggerEnter"), 1) << c.name;
        c.leave(player);
        // Cleared after leaving, so the log holds only what arrives once the player is out.
        LogOf(room).Clear();
        Step(3);
        EXPECT_EQ(LogOf(room).Count("TriggerExit"), 0) << c.name;
        EXPECT_EQ(LogOf(room).Count("TriggerStay"), 0) << c.name;
        engine::Object::DestroyImmediate(room);
        if (GameObject* p = playerRef.get()) engine::Object::DestroyImmediate(p);
    }
}

TEST_F(ContactMessagesTest, MessagesReachTheCollidersObjectAndItsBodysObject) {
    // The body's object has no collider of its own: it hears the message only because the collider
    // on its child belongs to its Rigidbody.
    GameObject* body = engine::GameObject::Create("Body");
    body->AddComponent<ContactLog>();
    auto* rb = Body(body, true, false);
    GameObject* part = Box("Part", {0, 0, 0});
    part->transform()->SetParent(body->transform());
    part->GetComponent<engine::Collider>()->SetTrigger(true);
    part->AddComponent<ContactLog>();
    GameObject* wall = Make("Wall", BodyKind::Static, false, {0.5f, 0, 0});
    Step();
    EXPECT_EQ(LogOf(body).entries, std::vector<std::string>{"TriggerEnter:Wall"});
    EXPECT_EQ(LogOf(part).entries, std::vector<std::string>{"TriggerEnter:Wall"});
    // The other side is told the object of the collider it touched, which is the part and not the
    // body above it.
    EXPECT_EQ(LogOf(wall).entries, std::vector<std::string>{"TriggerEnter:Part"});
    EXPECT_EQ(part->GetComponent<engine::Collider>()->attachedRigidbody(), rb);
}

// Every behaviour records into one list, so the order across objects shows.
std::vector<std::string>* gJournal = nullptr;

class Journal : public engine::Behaviour {
public:
    // Has to be written out, because declaring the copy constructor below takes away the implicit
    // default one.
    Journal() = default;
    Journal(const Journal& o) : Behaviour(o), onEnter(o.onEnter) {}
    void OnTriggerEnter(engine::Collider& other) override {
        // The entry is written before the hook runs, so it stays in the list even if the hook
        // disables or destroys something.
        gJournal->push_back(name() + " enter " + other.name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override { gJournal->push_back(name() + " stay " + other.name()); }
    void OnTriggerExit(engine::Collider& other) override { gJournal->push_back(name() + " exit " + other.name()); }
    // Optional hook for a test to act from inside the enter message; when empty, the message is
    // only recorded.
    std::function<void(engine::Collider&)> onEnter;
};

// Journal objects reach the list through a global pointer, so it is valid only between this
// fixture's SetUp and TearDown. Each test gets its own fixture object and with it an empty
// journal.
class ContactDeliveryTest : public ContactMessagesTest {
protected:
    void SetUp() override {
        ContactMessagesTest::SetUp();
        gJournal = &journal;
    }
    void TearDown() override {
        // The base is torn down first, so that a message arriving meanwhile would still find the
        // list and not a null pointer.
        ContactMessagesTest::TearDown();
        gJournal = nullptr;
    }
    GameObject* Watched(const std::string& name, BodyKind kind, bool trigger, const Vector3& at) {
        // Make already adds a ContactLog; the Journal comes on top of it and records the same
        // trigger messages in the shared list.
        GameObject* go = Make(name, kind, trigger, at);
        go->AddComponent<Journal>();
        return go;
    }
    std::vector<std::string> journal;
};

TEST_F(ContactDeliveryTest, MessagesGoOutAfterTheStepInTheOrderPairsBegan) {
    GameObject* late = Watched("Late", BodyKind::Kinematic, false, {-9, 0, 0});  // created first, enters second
    Watched("Zone", BodyKind::Static, true, {0, 0, 0});
    GameObject* early = Watched("Early", BodyKind::Kinematic, false, {9, 0, 0});
    Step();
    early->transform()->SetPosition({0.5f, 0, 0});
    Step();
    late->transform()->SetPosition({-0.5f, 0, 0});
    Step();
    // Only the next step is compared. Both pairs are under way by then, and the stays show the
    // order in which they began: Early came in first although Late was created first.
    journal.clear();
    Step();
    // Within a pair, the collider made first hears first.
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone stay Early", "Early stay Zone", "Late stay Zone",
                                                 "Zone stay Late"}));
}

TEST_F(ContactDeliveryTest, ChangesMadeInsideACallbackWaitUntilTheMessagesAreOut) {
    GameObject* zone = Watched("Zone", BodyKind::Static, true, {0, 0, 0});
    GameObject* guest = Watched("Guest", BodyKind::Kinematic, false, {0.5f, 0, 0});
    zone->GetComponent<Journal>()->onEnter = [](engine::Collider& other) { other.SetEnabled(false); };
    Step();
    // The guest still hears of its enter in this step, though the zone switched its collider off first.
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Guest", "Guest enter Zone"}));
    journal.clear();
    // With its collider off the guest gets no stay, and neither side gets an exit.
    Step(2);
    EXPECT_TRUE(journal.empty());
    // Without removing the hook, the zone would switch the collider off again at the new enter.
    zone->GetComponent<Journal>()->onEnter = nullptr;
    guest->GetComponent<engine::Collider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Guest", "Guest enter Zone"}));
}

TEST_F(ContactDeliveryTest, AnObjectDestroyedInsideACallbackHearsNothingMore) {
    // Both ways of destroying must give the same messages: the victim misses its own enter, while
    // the witness's pair, which comes later in the same step, is still delivered in full.
    for (bool immediate : {false, true}) {
        GameObject* trap = Watched("Trap", BodyKind::Static, true, {0, 0, 0});
        Watched("Victim", BodyKind::Kinematic, false, {0.5f, 0, 0});
        Watched("Witness", BodyKind::Kinematic, false, {-0.5f, 0, 0});
        trap->GetComponent<Journal>()->onEnter = [immediate](engine::Collider& other) {
            // The hook also runs for the witness, which has to survive it.
            if (other.name() != "Victim") return;
            if (immediate)
                engine::Object::DestroyImmediate(other.gameObject());
            else
                engine::Object::Destroy(other.gameObject());
        };
        Step();
        EXPECT_EQ(journal, (std::vector<std::string>{"Trap enter Victim", "Trap enter Witness", "Witness enter Trap"}))
            << (immediate ? "DestroyImmediate" : "Destroy");
        journal.clear();
        Step();
        EXPECT_EQ(journal, (std::vector<std::string>{"Trap stay Witness", "Witness stay Trap"}));
        // Empties the scene so that the second round starts without the first round's trap and
        // witness.
        for (auto* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            engine::Object::DestroyImmediate(go);
        journal.clear();
    }
}

TEST_F(ContactMessagesTest, DroppedBallReportsWhereAndHowHardItLanded) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {1, 3.5f, 2});
    auto* rb = Body(ball);
    ball->AddComponent<ContactLog>();
    // The ball's lower side is 3 above the floor and gets there after about 0.78 seconds, so the
    // landing falls well within this time.
    StepSeconds(1.5);
    ASSERT_EQ(LogOf(ball).Count("CollisionEnter"), 1);
    EXPECT_EQ(LogOf(floor).Count("CollisionEnter"), 1);
    const engine::Collision& hit = LogOf(ball).lastCollision;
    EXPECT_EQ(hit.gameObject(), floor);
    // The floor has no Rigidbody, so there is none to report.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).point.x, 1.f, 0.05f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.05f);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f);  // towards the ball
    // Falling 3 m: about 7.7 m/s, seen from the ball the floor comes up at it.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 3.f), 0.4f);
    // The same impact seen from the floor: the ball comes down at it, so the sign is reversed.
    EXPECT_NEAR(LogOf(floor).lastCollision.relativeVelocity.y, -std::sqrt(2 * 9.81f * 3.f), 0.4f);
    EXPECT_GT(LogOf(ball).Count("CollisionStay"), 0);

    // At rest it falls asleep: no more stays, and no exit either.
    StepSeconds(4);
    ASSERT_TRUE(rb->IsSleeping());
    LogOf(ball).Clear();
    StepSeconds(1);
    EXPECT_TRUE(LogOf(ball).entries.empty());
}

// Pairs nobody hears are not tracked; a listener added later, on either side or on the body's object
// above a child collider, hears the pair from the next step, and one added elsewhere changes nothing.
TEST_F(ContactMessagesTest, AListenerAddedToARestingPairHearsItFromTheNextStep) {
    for (const char* listener : {"Floor", "Body", "Part", "Bystander"}) {
        SCOPED_TRACE(listener);
        // A fresh scene for each listener, because the one added in the round before would keep
        // the pair tracked.
        LoadScene([](engine::Scene&) {});
        GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition({0, 0.5f, 0});
        GameObject* part = Ball("Part", {0, 0.5f, 0});
        part->transform()->SetParent(body->transform());
        Body(body);
        GameObject* bystander = Box("Bystander", {5, 0.5f, 0});
        StepSeconds(1);
        // The ball has been lying on the floor, but no object involved has a listener yet, so no
        // pair is counted.
        EXPECT_EQ(world().contactPairCount(), 0u);
        GameObject* target = std::string(listener) == "Floor"  ? floor
                             : std::string(listener) == "Body" ? body
                             : std::string(listener) == "Part" ? part
                                                               : bystander;
        auto* log = target->AddComponent<ContactLog>();
        StepSeconds(0.1);
        // The bystander touches the floor too, but neither of them has a body, so a listener there
        // has nothing to hear.
        const bool hears = target != bystander;
        // The contact began long before the listener came, yet it is told of it with an enter and
        // not just with stays.
        EXPECT_EQ(log->Count("CollisionEnter"), hears ? 1 : 0);
        EXPECT_EQ(world().contactPairCount(), hears ? 1u : 0u);
    }
}

TEST_F(ContactMessagesTest, LayersThatIgnoreEachOtherPassThrough) {
    world().IgnoreLayerCollision(8, 9);
    // Read back with the layers swapped: the rule holds for both orders.
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->SetLayer(9);
    GameObject* ghost = Ball("Ghost", {0, 2, 0});
    ghost->SetLayer(8);
    Body(ghost);
    ghost->AddComponent<ContactLog>();
    GameObject* solid = Ball("Solid", {3, 2, 0});
    Body(solid);
    StepSeconds(2);
    // Nothing stops the ghost, so it falls through the floor, while the other ball, whose layer
    // was left alone, comes to rest at its radius of 0.5.
    EXPECT_LT(ghost->transform()->position().y, -2.f);
    EXPECT_TRUE(LogOf(ghost).entries.empty());
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.03f);

    // A layer changed at run time counts from the next step.
    solid->SetLayer(8);
    StepSeconds(1);
    EXPECT_LT(solid->transform()->position().y, -1.f);
}

TEST_F(ContactMessagesTest, ASolidTurnedIntoATriggerLetsTheBallFallThrough) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 1, 0});
    Body(ball);
    StepSeconds(1);
    EXPECT_EQ(LogOf(floor).Count("CollisionEnter"), 1);
    floor->GetComponent<engine::Collider>()->SetTrigger(true);
    // The ball sinks through the floor, which is 1 thick, and leaves it below. The floor therefore
    // sees a trigger enter and exit, but no exit for the collision that ended when it became a
    // trigger.
    StepSeconds(1.5);
    EXPECT_LT(ball->transform()->position().y, -2.f);
    EXPECT_EQ(LogOf(floor).Count("CollisionExit"), 0);
    EXPECT_EQ(LogOf(floor).Count("TriggerEnter"), 1);
    EXPECT_EQ(LogOf(floor).Count("TriggerExit"), 1);
}

}  // namespace
}  // namespace fifteen::testing
