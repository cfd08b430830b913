/*
 * Feeds remote level lists to GameConfig and checks which list it keeps and how the saved level
 * index follows. Each case starts from the scene's own list and a saved index of 2, then loads its
 * remote text. A usable text replaces the list; otherwise the scene's list stays, without its
 * unbuilt entry. The index is then fitted to the list's length and saved.
 */
#include <gtest/gtest.h>

#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;

// An empty remote means that no value was set at all, which counts as an error just like an
// unusable text. The expected list is the one in force after the load.
struct RemoteCase {
    const char* name;
    std::optional<std::string> remote;
    std::vector<int> expected;
    bool error;
};

void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }

class GameConfigTest : public CoreFixture, public ::testing::WithParamInterface<RemoteCase> {
protected:
    // Scenes 2 to 4 are built; the scene's list also names 16, which is not.
    void SetUp() override {
        CoreFixture::SetUp();
        RegisterCoreScenes();
        RegisterLevels({2, 3, 4});
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->_gameSceneIDs = {2, 3, 4, 16};
        Data().Level = 2;
        DataManager::I()->SaveData();
    }
};

TEST_P(GameConfigTest, RemoteListReplacesTheListOnlyWhenItNamesBuiltLevels) {
    const RemoteCase& c = GetParam();
    if (c.remote) remote->strings["list_level_index"] = *c.remote;
    GameConfig::I()->LoadLevelFromRemote();
    EXPECT_EQ(GameConfig::I()->GameSceneIDs(), c.expected);
    EXPECT_EQ(log().Contains(engine::LogLevel::Error, "cannot use the remote"), c.error);
    if (c.error && c.remote) {
        EXPECT_TRUE(log().Contains("'" + *c.remote + "'"));
    }
    // A list of three keeps index 2, while a list of two turns it into 2 % 2 = 0. The stored
    // record must show the fitted value too, not only the data in memory.
    const int count = static_cast<int>(c.expected.size());
    EXPECT_EQ(Data().Level, 2 % count);
    EXPECT_NE(SavedRecord().find("\"Level\":" + std::to_string(2 % count)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameConfigTest,
    ::testing::Values(RemoteCase{"Valid", "[4,2,3]", {4, 2, 3}, false},
                      RemoteCase{"ShorterMovesTheSavedIndex", "[3,2]", {3, 2}, false},
                      RemoteCase{"UnknownEntriesDropped", "[3, 99, 1, 0, 2]", {3, 2}, false},
                      RemoteCase{"NotJson", "[2,3", {2, 3, 4}, true},
                      RemoteCase{"Empty", "[]", {2, 3, 4}, true},
                      RemoteCase{"NothingBuilt", "[7,8]", {2, 3, 4}, true},
                      RemoteCase{"NotAnArray", R"({"a":1})", {2, 3, 4}, true},
                      RemoteCase{"NotIntegers", "[2,2.5]", {2, 3, 4}, true},
                      RemoteCase{"NoRemoteValue", std::nullopt, {2, 3, 4}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreFixture, SavedIndexBeyondTheListIsFittedWhenTheRecordLoads) {
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"Level":20,"Round":3})");
    RegisterCoreScenes();
    engine::SceneManager::LoadScene(kLoadingSceneIndex);
    EXPECT_EQ(Data().Level, 5);  // 20 mod 15
    EXPECT_NE(SavedRecord().find("\"Level\":5"), std::string::npos);
}

}  // namespace
