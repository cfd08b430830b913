/*
 * Exercises how saved progress is read, repaired and written back. The fixture tests plant a
 * record under KEY_DATA, or leave it absent, then load a scene holding the manager, and the
 * manager reads the record while that scene loads. They compare three results: the parsed
 * GameData, the record now stored, and the original text kept under KEY_DATA_CORRUPT when
 * something had to be repaired. Planting must come before loading; a later re-read needs another
 * Load() or a direct InitData(). The last tests use a bare GameData with no engine or storage.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/data/Database.h"
#include "engine/data/Prefs.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;

// Compared as exact text, so member order, spacing and default values all count. A new member in
// GameData or a changed default must be matched here.
constexpr const char* kDefaultRecord =
    R"({"Round":0,"Level":0,"Coin":0,"NamePlayer":"","IsHapic":true,"IsSound":true,"IsMusic":true,)"
    R"("IsRemoveAds":false,"RoundsPass":{"array":[]},"skinEquippedIndex":0,"skinUnlockList":[]})";

class DataManagerTest : public CoreFixture {
protected:
    // Builds a fresh scene whose only object carries the manager. Preferences must be written
    // before this call; calling it a second time stands for the next launch, since the new scene's
    // manager reads what the earlier one saved.
    DataManager* Load() {
        LoadScene([](engine::Scene& s) { engine::GameObject::Create("DataManager", s)->AddComponent<DataManager>(); });
        return DataManager::I();
    }
};

TEST_F(DataManagerTest, FirstLaunchSavesTheDefaultRecordInMemberOrder) {
    DataManager* data = Load();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(DataManager::loadDone);
    // The test never calls SaveData(), so a match shows that loading itself writes the defaults.
    EXPECT_EQ(SavedRecord(), kDefaultRecord);
    // An absent record is not a damaged one, so no copy is set aside.
    EXPECT_FALSE(engine::Prefs::HasKey(DataManager::KEY_DATA_CORRUPT));
}

TEST_F(DataManagerTest, RecordRoundTrips) {
    engine::Prefs::SetString(
        DataManager::KEY_DATA,
        R"({"Round":2,"Level":5,"Coin":9000000000,"NamePlayer":"Ann","IsHapic":false,"IsSound":false,"IsMusic":false,)"
        R"("IsRemoveAds":true,"RoundsPass":{"array":[{"Key":3,"Value":true},{"Key":1,"Value":false}]},)"
        R"("skinEquippedIndex":7,"skinUnlockList":[7,1001]})");
    // Taken before loading, so the comparison below is against the planted text and not against
    // something the manager rewrote.
    const std::string before = SavedRecord();
    GameData& d = Load()->GameData();
    EXPECT_EQ(d.Round, 2);
    EXPECT_EQ(d.Level, 5);
    // 9000000000 is above the 32-bit limit of 2147483647, so this fails if the coin count is
    // narrowed anywhere on the way.
    EXPECT_EQ(d.Coin, 9000000000LL);
    EXPECT_FALSE(d.IsMusic);
    EXPECT_TRUE(d.CheckRoundPass(3));
    // Key 1 is stored with the value false: being in the list is not enough to count as passed.
    EXPECT_FALSE(d.CheckRoundPass(1));
    // Key 3 was stored ahead of key 1, so equality also requires the pairs to keep their stored
    // order instead of being sorted.
    EXPECT_EQ(d.ToJsonText(), before);
    EXPECT_FALSE(engine::Prefs::HasKey(DataManager::KEY_DATA_CORRUPT));
}

// What one play changes, saved, then read by the next launch.
TEST_F(DataManagerTest, EdgeValuesSurviveARelaunch) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> change;
        std::function<bool(const GameData&)> kept;
    };
    // Both cases sit on a boundary: 20 is accepted as an equipped index while 21 is reset by the
    // repair test below, and key 0 must not be mistaken for "no entry".
    const Case cases[] = {
        {"the last skin equipped", [](GameData& d) { d.skinEquippedIndex = 20; d.skinUnlockList = {20}; },
         [](const GameData& d) { return d.skinEquippedIndex == 20 && d.IsSkinEquipped(20); }},
        {"level 0 passed", [](GameData& d) { d.UpdateRoundResult(0, true); },
         [](const GameData& d) { return d.CheckRoundPass(0); }},
    };
    for (const Case& c : cases) {
        // Each case has to start from the defaults; otherwise it would load what the previous case
        // saved.
        engine::Prefs::DeleteKey(DataManager::KEY_DATA);
        DataManager* data = Load();
        c.change(data->GameData());
        data->SaveData();
        EXPECT_TRUE(c.kept(Load()->GameData())) << c.name << ": " << SavedRecord();
    }
}

TEST_F(DataManagerTest, UnreadableRecordIsKeptAsideAndReplacedByDefaults) {
    // The text breaks off after a colon, so it is not JSON at all. Even the complete Round member
    // is lost, unlike the repair cases below, where good members survive.
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"Round":3,"Coin":)");
    Load();
    EXPECT_TRUE(DataManager::loadDone);
    EXPECT_EQ(SavedRecord(), kDefaultRecord);
    EXPECT_EQ(engine::Prefs::GetString(DataManager::KEY_DATA_CORRUPT), R"({"Round":3,"Coin":)");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot be read"));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The check is a plain function pointer, which only lambdas without captures convert
// to.
struct Repair {
    const char* name;
    const char* stored;
    void (*check)(const GameData&);
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Repair; it makes a failing case print its name.
void PrintTo(const Repair& c, std::ostream* os) { *os << c.name; }

class DataManagerRepairTest : public DataManagerTest, public ::testing::WithParamInterface<Repair> {};

TEST_P(DataManagerRepairTest, BadMembersTakeTheirDefaultsOneByOne) {
    engine::Prefs::SetString(DataManager::KEY_DATA, GetParam().stored);
    DataManager* data = Load();
    EXPECT_TRUE(DataManager::loadDone);
    GetParam().check(data->GameData());
    // The whole original text is kept even when a single member was bad, so a repair never
    // destroys what was stored.
    EXPECT_EQ(engine::Prefs::GetString(DataManager::KEY_DATA_CORRUPT), GetParam().stored);
    // The repaired values are already back in storage after loading, with no save requested here.
    EXPECT_EQ(SavedRecord(), data->GameData().ToJsonText());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "DataManager"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerRepairTest,
    ::testing::Values(
        Repair{"IllTypedSwitches", R"({"Coin":40,"IsSound":"yes","IsMusic":0,"IsHapic":null})",
               [](const GameData& d) {
                   // A string, a number and a null are not converted to switches. IsMusic shows it
                   // best: 0 read as a boolean would give false, but the default true is expected.
                   EXPECT_TRUE(d.IsSound);
                   EXPECT_TRUE(d.IsMusic);
                   EXPECT_TRUE(d.IsHapic);
                   EXPECT_EQ(d.Coin, 40);
               }},
        Repair{"NegativeLevelAndRound", R"({"Level":-4,"Round":-1,"Coin":7})",
               [](const GameData& d) {
                   EXPECT_EQ(d.Level, 0);
                   EXPECT_EQ(d.Round, 0);
                   EXPECT_EQ(d.Coin, 7);
               }},
        Repair{"SkinIndexOutsideTheSkins", R"({"skinEquippedIndex":21,"skinUnlockList":[3]})",
               [](const GameData& d) {
                   // 21 is one past the highest accepted index. Only the index is reset; the
                   // unlock list beside it stays.
                   EXPECT_EQ(d.skinEquippedIndex, 0);
                   EXPECT_EQ(d.skinUnlockList, std::vector<int>{3});
               }},
        Repair{"BadUnlockEntryKeepsTheOthers", R"({"skinUnlockList":[4,"x",5]})",
               [](const GameData& d) { EXPECT_EQ(d.skinUnlockList, (std::vector<int>{4, 5})); }},
        Repair{"RecordNotAnObject", R"([1,2,3])",
               [](const GameData& d) {
                   // The text is valid JSON but its top level is an array, so there are no members
                   // to pick from and each one takes its default.
                   EXPECT_EQ(d.Level, 0);
                   EXPECT_TRUE(d.IsSound);
               }},
        Repair{"BadPairDropped", R"({"RoundsPass":{"array":[{"Key":2,"Value":true},{"Key":"a","Value":true},7]}})",
               [](const GameData& d) {
                   // Of the three entries, the one with a text key and the bare 7 are dropped,
                   // leaving the pair with key 2.
                   ASSERT_EQ(d.RoundsPass.size(), 1u);
                   EXPECT_TRUE(d.CheckRoundPass(2));
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Nested(2) gives "[[]]": balanced brackets, so depth is the only thing wrong with the value.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(DataManagerTest, AMemberNestedTooDeepIsDroppedAndTheRestKept) {
    // Level is placed after the deep member on purpose: reading it as 2 shows that parsing finds
    // the end of the dropped value and carries on.
    const std::string stored = R"({"Round":4,"Coin":77,"skinUnlockList":[)" + Nested(100000) + R"(],"Level":2})";
    engine::Prefs::SetString(DataManager::KEY_DATA, stored);
    const GameData& d = Load()->GameData();
    EXPECT_EQ(d.Round, 4);
    EXPECT_EQ(d.Coin, 77);
    EXPECT_EQ(d.Level, 2);
    EXPECT_TRUE(d.skinUnlockList.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "skinUnlockList"));
    EXPECT_EQ(engine::Prefs::GetString(DataManager::KEY_DATA_CORRUPT), stored);
    // The stored text is over 200000 characters long, so a message quoting all of it would break
    // this limit.
    for (const auto& e : log().entries()) EXPECT_LT(e.text.size(), 1000u) << "messages quote a bounded prefix";
    // The repaired record starts cleanly next time.
    log().Clear();
    // Reads the record that the first load wrote back. The log was cleared just before, so the
    // warning count below covers this second read alone.
    DataManager::I()->InitData();
    EXPECT_EQ(DataManager::I()->GameData().Coin, 77);
    EXPECT_EQ(log().CountLevel(engine::LogLevel::Warning), 0);
}

// A valid record under an unexpected row type is read, not replaced by the defaults.
TEST_F(DataManagerTest, ARecordUnderAnotherRowTypeOrAsABlobIsRead) {
    const char* record = R"('{"Round":3,"Level":1,"Coin":50}')";
    // The rows differ in how the same text is stored: under the type 'text', under the type 'int',
    // and under 'string' but as a blob.
    for (const std::string& sql : {std::string("INSERT INTO prefs VALUES('DataGame_', 'text', ") + record + ")",
                                  std::string("INSERT INTO prefs VALUES('DataGame_', 'int', ") + record + ")",
                                  std::string("INSERT INTO prefs VALUES('DataGame_', 'string', CAST(") + record +
                                      " AS BLOB))"}) {
        SCOPED_TRACE(sql);
        engine::Prefs::DeleteAll();
        ASSERT_TRUE(engine::Database::Current().Execute(sql));
        // Only the first pass loads a scene; later passes find the manager alive and rely on
        // InitData() to read the newly inserted row.
        DataManager* data = DataManager::I() ? DataManager::I() : Load();
        data->InitData();
        const GameData& d = data->GameData();
        EXPECT_EQ(d.Round, 3);
        EXPECT_EQ(d.Coin, 50);
        EXPECT_EQ(engine::Prefs::GetString(DataManager::KEY_DATA_CORRUPT), R"({"Round":3,"Level":1,"Coin":50})");
        EXPECT_NE(SavedRecord().find("\"Coin\":50"), std::string::npos) << "saved again as a string";
    }
}

TEST_F(DataManagerTest, AnIntegerRowIsKeptAsideNotLost) {
    ASSERT_TRUE(engine::Database::Current().Execute("INSERT INTO prefs VALUES('DataGame_', 'int', 12345)"));
    Load();
    // The number is kept as its decimal text, although it could not serve as a record.
    EXPECT_EQ(engine::Prefs::GetString(DataManager::KEY_DATA_CORRUPT), "12345");
    EXPECT_EQ(SavedRecord(), kDefaultRecord);
}

TEST_F(DataManagerTest, ARecordThatCannotBeReadIsNeverOverwritten) {
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"Coin":900})");
    // The table goes away under the manager: the read fails, which is not "absent".
    ASSERT_TRUE(engine::Database::Current().Execute("ALTER TABLE prefs RENAME TO prefs_hidden"));
    DataManager* data = Load();
    EXPECT_TRUE(DataManager::loadDone);
    EXPECT_EQ(data->GameData().Coin, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot be read from the database"));
    // Saving after a failed read must not replace the stored 900 coins with 5. The rename back
    // also checks that no new table called prefs was created meanwhile, as the name would then be
    // taken.
    data->GameData().Coin = 5;
    data->SaveData();
    ASSERT_TRUE(engine::Database::Current().Execute("ALTER TABLE prefs_hidden RENAME TO prefs"));
    EXPECT_EQ(SavedRecord(), R"({"Coin":900})");
}

TEST_F(DataManagerTest, FiveCopiesAreKeptAsideNewestFirst) {
    for (int i = 0; i < 7; ++i) {
        // Seven bad records go in, numbered 0 to 6. The newest is under the plain key, ages 1 to 4
        // hold 5 down to 2, and records 0 and 1 have fallen off the end. In the first pass
        // InitData() re-reads a record that Load() already repaired, which adds no copy.
        engine::Prefs::SetString(DataManager::KEY_DATA, "{bad " + std::to_string(i));
        DataManager* data = DataManager::I() ? DataManager::I() : Load();
        data->InitData();
    }
    EXPECT_EQ(engine::Prefs::GetString("DataGame_corrupt"), "{bad 6");
    for (int age = 1; age < DataManager::kKeptCopies; ++age)
        EXPECT_EQ(engine::Prefs::GetString(DataManager::CorruptKey(age)), "{bad " + std::to_string(6 - age));
    EXPECT_FALSE(engine::Prefs::HasKey("DataGame_corrupt_5"));
}

TEST_F(DataManagerTest, NegativeCoinsAreRepairedToZero) {
    engine::Prefs::SetString(DataManager::KEY_DATA, R"({"Coin":-5,"Level":1})");
    const GameData& d = Load()->GameData();
    EXPECT_EQ(d.Coin, 0);
    EXPECT_EQ(d.Level, 1);
    EXPECT_TRUE(log().Contains("DataGame_.Coin"));
}

TEST_F(DataManagerTest, HugeStoredListsLoadTrimmed) {
    std::string pairs, skins;
    for (int i = 0; i < 100000; ++i) {
        // The comma is left out before the first entry, since a leading one would make the whole
        // record invalid JSON.
        pairs += (i ? "," : "") + std::string(R"({"Key":)") + std::to_string(i) + R"(,"Value":true})";
        skins += (i ? "," : "") + std::to_string(i);
    }
    engine::Prefs::SetString(DataManager::KEY_DATA,
                             R"({"Coin":3,"RoundsPass":{"array":[)" + pairs + R"(]},"skinUnlockList":[)" + skins + "]}");
    const GameData& d = Load()->GameData();
    EXPECT_EQ(d.Coin, 3);
    EXPECT_EQ(d.RoundsPass.size(), GameData::kMaxListEntries);
    EXPECT_EQ(d.skinUnlockList.size(), GameData::kMaxListEntries);
    // Key 999 belongs to the 1000th pair, so finding it shows that the front of the list is what
    // gets kept.
    EXPECT_TRUE(d.CheckRoundPass(999));
    EXPECT_TRUE(log().Contains("more than 1000"));
}

TEST(GameDataTest, SkinsAndRoundResults) {
    GameData d;
    // With an empty unlock list, 0, 1000 and 2000 already count as unlocked while 1001 does not.
    EXPECT_TRUE(d.IsUnlockItem(0));
    EXPECT_TRUE(d.IsUnlockItem(1000));
    EXPECT_TRUE(d.IsUnlockItem(2000));
    EXPECT_FALSE(d.IsUnlockItem(1001));
    EXPECT_TRUE(d.IsSkinEquipped(0));
    d.UnlockItem(1001);
    // Unlocking twice must leave a single entry in the list.
    d.UnlockItem(1001);
    EXPECT_EQ(d.skinUnlockList, std::vector<int>{1001});
    EXPECT_TRUE(d.IsUnlockItem(1001));
    d.EquipSkin(1001);
    EXPECT_FALSE(d.IsSkinEquipped(0));
    EXPECT_TRUE(d.IsSkinEquipped(1001));

    d.UpdateRoundResult(3, true);
    // A later result for the same key overwrites the earlier one, even turning a pass into a
    // failure, and adds no second pair.
    d.UpdateRoundResult(3, false);
    EXPECT_EQ(d.RoundsPass.size(), 1u);
    EXPECT_FALSE(d.CheckRoundPass(3));
    EXPECT_FALSE(d.CheckRoundPass(4));
}

TEST(GameDataTest, OnlyTheEquippedIndexIsEquipped) {
    GameData d;
    d.EquipSkin(3);  // a free skin: the unlock list stays empty
    EXPECT_TRUE(d.IsSkinEquipped(3));
    EXPECT_FALSE(d.IsSkinEquipped(0));
}

}  // namespace
