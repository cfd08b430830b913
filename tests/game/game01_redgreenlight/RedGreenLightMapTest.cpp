/*
 * Tests how the level chooses its map: a stored play count, taken modulo the available maps, gives
 * the index and goes up by one per play. The first tests reload the level within one engine and
 * vary which scenes are registered. The last class builds and destroys a whole engine per run and
 * keeps only the database open between them, to show that the rotation carries on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/minigames/game01_redgreenlight/MapLoader.h"
#include "tests/game/game01_redgreenlight/RedGreenLightFixture.h"

namespace {

using fifteen::testing::RedGreenLightFixture;

class RedGreenLightMapTest : public RedGreenLightFixture {
protected:
    // Loads the level again, as a new play does, and returns the map it brought.
    int Play() {
        engine::SceneManager::LoadScene(Game1::kSceneIndex);
        // Two frames, because the map is loaded a frame after the level itself.
        Step(2);
        return LoadedMap();
    }
};

TEST_F(RedGreenLightMapTest, PlaysCycleThroughTheMaps) {
    Boot();
    EXPECT_EQ(LoadedMap(), 0);
    EXPECT_EQ(Play(), 1);
    EXPECT_EQ(Play(), 2);
    EXPECT_EQ(Play(), 0);
    // Four plays gave maps 0, 1, 2 and 0, and each added one to the count.
    EXPECT_EQ(engine::Prefs::GetInt(Game1Keys::kCountPlay), 4);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "the level and one map";
}

TEST_F(RedGreenLightMapTest, AStoredCountOutsideTheMapsStillChoosesOne) {
    // -1 folds to the last of the three maps. The count then rises to 0, so the next play takes
    // map 0.
    engine::Prefs::SetInt(Game1Keys::kCountPlay, -1);
    Boot();
    EXPECT_EQ(LoadedMap(), 2);
    EXPECT_EQ(engine::Prefs::GetInt(Game1Keys::kCountPlay), 0);
    EXPECT_EQ(Play(), 0);
}

TEST_F(RedGreenLightMapTest, AMapMissingFromTheSceneTableIsLeftOut) {
    engine::SceneTable::Register(Game1::kSceneIndex, Game1::kSceneName, Game1::BuildRedGreenLightScene);
    // Only the second map is registered, so the loader's list has one entry while LoadedMap still
    // reports its place among the full names, 1. The two errors match the two absent maps.
    engine::SceneTable::RegisterNamed(Game1::MapNames()[1], Game1::BuildMeadowMap);
    BootInto({Game1::kSceneIndex});
    Step(2);
    EXPECT_EQ(LoadedMap(), 1);
    EXPECT_EQ(engine::Object::FindObjectOfType<Game1::MapLoader>()->_allMaps.size(), 1u);
    EXPECT_EQ(errorCount(), 2);
    EXPECT_TRUE(Player()) << "the level goes on";
}

TEST_F(RedGreenLightMapTest, WithNoMapsTheFieldIsPlayedBare) {
    engine::SceneTable::Register(Game1::kSceneIndex, Game1::kSceneName, Game1::BuildRedGreenLightScene);
    BootInto({Game1::kSceneIndex});
    Step(2);
    EXPECT_EQ(LoadedMap(), -1);
    EXPECT_GE(errorCount(), 1);
    // With no map chosen the count stays at 0, so a bare play does not use up a turn.
    EXPECT_EQ(engine::Prefs::GetInt(Game1Keys::kCountPlay), 0);
    TapToPlay();
}

TEST(MapIndex, IsTheCountModuloTheMapsAndNeverOutOfRange) {
    // C++ gives -4 % 3 as -1, which must be lifted to 2. Zero maps has to be caught before the
    // modulo, which would divide by zero, and gives -1.
    struct Case {
        int count, maps, index;
    } cases[] = {{0, 3, 0}, {4, 3, 1}, {-1, 3, 2}, {-4, 3, 2}, {7, 1, 0}, {5, 0, -1}, {-5, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Game1::MapLoader::MapIndex(c.count, c.maps), c.index) << c.count << " of " << c.maps;
}

// The count lives in the player's database: a new run of the app goes on where the last one stopped.
class MapRotationAcrossRuns : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleMinLevel(engine::LogLevel::Error);
        // Opened once per test and outside OneRun, so it outlives the engines created there. Being
        // in memory, it leaves nothing behind for the next test.
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
    }
    void TearDown() override { engine::Database::CloseCurrent(); }

    // One run of the app that plays the level once; returns the map it brought.
    static int OneRun() {
        auto engine = std::make_unique<engine::Engine>();
        // Registered on every run, because the scene table is cleared at the end of the one
        // before.
        RegisterCoreScenes();
        Game1::RegisterScenes();
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs({Game1::kSceneIndex});
        engine::SceneManager::LoadScene(Game1::kSceneIndex);
        for (int k = 0; k < 3; ++k) engine->Frame(1.0 / 60.0);
        int map = -1;
        const auto& names = Game1::MapNames();
        for (std::size_t k = 0; k < names.size(); ++k)
            if (engine::SceneManager::GetSceneByName(names[k])) map = static_cast<int>(k);
        // The map has been read by now. The engine goes before the scene table and the hooks are
        // cleared, and the next run starts with the stored count.
        engine.reset();
        engine::SceneTable::Clear();
        ServiceHooks::Reset();
        return map;
    }
};

TEST_F(MapRotationAcrossRuns, EachRunPlaysTheNextMap) {
    EXPECT_EQ(OneRun(), 0);
    EXPECT_EQ(OneRun(), 1);
    EXPECT_EQ(OneRun(), 2);
    EXPECT_EQ(OneRun(), 0);
}

}  // namespace
