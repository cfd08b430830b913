/*
 * Checks that the remote flag picks which of the boss's two models is active, with the default
 * boss shown when the flag is absent.
 */
#include <gtest/gtest.h>

#include "tests/game/shell/CharacterFixture.h"

namespace fifteen::testing {
namespace {

class BossTest : public CharacterFixture {};

TEST_F(BossTest, TheRemoteRuleShowsExactlyOneBossModel) {
    struct Case {
        const char* name;
        std::optional<bool> useNew;
        bool newShown;
    };
    for (const Case& c : {Case{"no remote value", std::nullopt, false}, Case{"old boss", false, false},
                          Case{"new boss", true, true}}) {
        // Clearing first leaves the key truly absent in the first case, which differs from a
        // stored false. The flag is set before Build because the choice is made while the boss is
        // being built and started.
        remote->bools.clear();
        if (c.useNew) remote->bools["IsUseNewBoss"] = *c.useNew;
        Plinkar::Boss* boss = nullptr;
        Build([&] { boss = Plinkar::BossBuilder::Build(nullptr); });
        EXPECT_EQ(boss->newBoss->activeSelf(), c.newShown) << c.name;
        EXPECT_EQ(boss->defaultBoss->activeSelf(), !c.newShown) << c.name;
    }
}

}  // namespace
}  // namespace fifteen::testing
