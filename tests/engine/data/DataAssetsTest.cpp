/*
 * Checks that assets are built on first Get, shared per type and name, and destroyed by Clear.
 * Types with destructors record their end in one shared list, which the fixture empties before
 * each test.
 */
#include "engine/data/DataAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> destroyed;

struct Channel {
    int raised = 0;
};

struct Catalogue {
    std::string name = "skins";
    ~Catalogue() { destroyed.push_back(name); }
};

// Reaches another asset while it is built.
struct Config {
    Catalogue& skins = DataAssets::Get<Catalogue>("skins");
    ~Config() { destroyed.push_back("config, skins still " + skins.name); }
};

class DataAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the assets comes first because destructors of leftovers append to the list,
        // which must be empty when the test starts.
        DataAssets::Clear();
        destroyed.clear();
    }
    void TearDown() override { DataAssets::Clear(); }
};

TEST_F(DataAssetsTest, OneSharedObjectPerTypeAndName) {
    EXPECT_FALSE(DataAssets::Has<Channel>("OnGameStart"));
    DataAssets::Get<Channel>("OnGameStart").raised = 2;
    EXPECT_EQ(DataAssets::Get<Channel>("OnGameStart").raised, 2);
    EXPECT_EQ(&DataAssets::Get<Channel>("OnGameStart"), &DataAssets::Get<Channel>("OnGameStart"));
    EXPECT_EQ(DataAssets::Get<Channel>("Other").raised, 0);
    EXPECT_FALSE(DataAssets::Has<Catalogue>("OnGameStart"))
        << "another type under the same name is another asset";
}

TEST_F(DataAssetsTest, ClearDestroysNewestFirstAndStartsAfresh) {
    DataAssets::Get<Config>("remote");
    ASSERT_TRUE(DataAssets::Has<Catalogue>("skins"));
    DataAssets::Get<Channel>("c").raised = 5;
    DataAssets::Clear();
    // Building Config fetched the catalogue, so the catalogue was finished first and must go last.
    // Config's destructor still reads its name, which would be a dangling reference in the
    // opposite order.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"config, skins still skins", "skins"}));
    EXPECT_FALSE(DataAssets::Has<Config>("remote"));
    EXPECT_EQ(DataAssets::Get<Channel>("c").raised, 0);
}

}  // namespace
}  // namespace engine
