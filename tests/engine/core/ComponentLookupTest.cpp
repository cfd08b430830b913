/*
 * Checks that components are found by their own class, by a base class and by an interface that is
 * not a component type. Small local classes provide the cases, among them one whose interfaces lie
 * at different offsets within the object. Copies and destroyed components go through the same
 * lookups.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Not derived from Component, so a lookup has to get here from the whole object and adjust the
// pointer on the way.
struct Shouts {
    virtual ~Shouts() = default;
    virtual int loudness() const = 0;
};
struct Counts {
    virtual ~Counts() = default;
    int count = 7;
};
class Base : public Behaviour {};
class Middle : public Base {};
// The interfaces sit at other offsets inside the object than the component itself.
class Loud final : public Counts, public Middle, public Shouts {
public:
    int loudness() const override { return 11; }
};
// Shares Base with Loud but not Middle, so lookups of the two types must give different answers.
class Quiet : public Base {};

class ComponentLookupTest : public fifteen::testing::EngineFixture {};

}  // namespace

// Each lookup is asked twice: the second answer comes from what the first one learnt.
TEST_F(ComponentLookupTest, FindsTheTypeItselfItsBasesAndItsInterfacesAtAnyOffset) {
    GameObject* go = GameObject::Create("Go");
    Quiet* quiet = go->AddComponent<Quiet>();
    Loud* loud = go->AddComponent<Loud>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Loud>(), loud);
        EXPECT_EQ(go->GetComponent<Middle>(), loud);
        // Both components are a Base; the one added first wins.
        EXPECT_EQ(go->GetComponent<Base>(), quiet);
        EXPECT_EQ(go->GetComponent<Quiet>(), quiet);
        EXPECT_EQ(go->GetComponent<Behaviour>(), quiet);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        ASSERT_NE(go->GetComponent<Shouts>(), nullptr);
        // The cast moves the pointer to the Shouts part of the object. An address left unadjusted
        // would differ here, and the virtual call below would go through the wrong table.
        EXPECT_EQ(go->GetComponent<Shouts>(), static_cast<Shouts*>(loud));
        EXPECT_EQ(go->GetComponent<Shouts>()->loudness(), 11);
        EXPECT_EQ(go->GetComponent<Counts>(), static_cast<Counts*>(loud));
        EXPECT_EQ(go->GetComponent<const Counts>()->count, 7);
        EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{quiet, loud}));
        // The transform counts as a component too, next to quiet and loud.
        EXPECT_EQ(go->GetComponents<Component>().size(), 3u);
    }
}

TEST_F(ComponentLookupTest, CopiesAreFoundLikeTheirOriginalsAndDestroyedOnesAreSkipped) {
    GameObject* go = GameObject::Create("Go");
    go->AddComponent<Loud>();
    GameObject* copy = Object::Instantiate(*go);
    ASSERT_NE(copy->GetComponent<Shouts>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Shouts>(), static_cast<Shouts*>(copy->GetComponent<Loud>()));
    EXPECT_NE(copy->GetComponent<Loud>(), go->GetComponent<Loud>());
    Object::Destroy(copy->GetComponent<Loud>());
    // No frame passes after Destroy, so lookups must skip the component from that moment on.
    EXPECT_EQ(copy->GetComponent<Shouts>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Base>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Middle>(), go->GetComponent<Loud>());
}
