/*
 * Holds the player's progress and converts it to and from JSON. FromJson starts from the defaults,
 * replaces what it can read, and adds a line to problems for what it drops or resets; DataManager
 * takes a non-empty list as the sign to keep the old text and save the repaired record. The writer
 * therefore has to produce only what the reader accepts without complaint. Rounds and skins are
 * kept as lists without duplicates, in the order they were first added.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/Json.h"

namespace {

bool IsInt32(const nlohmann::json& e) {
    // Unsigned values are tested first, because reading a huge one as int64 would wrap:
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (e.is_number_unsigned()) return e.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!e.is_number_integer()) return false;
    const auto v = e.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

bool GameData::CheckRoundPass(int round) const {
    for (const auto& [key, value] : RoundsPass)
        if (key == round) return value;
    // A round with no entry counts as not passed.
    return false;
}

void GameData::UpdateRoundResult(int round, bool isPass) {
    for (auto& [key, value] : RoundsPass)
        if (key == round) {
            // Overwrites in place, so a round keeps a single entry and a later failure replaces an
            // earlier pass.
            value = isPass;
            return;
        }
    RoundsPass.emplace_back(round, isPass);
}

bool GameData::IsUnlockItem(int id) const {
    // Multiples of 1000, 0 included, are unlocked without being in the list: 2000 is, 2001 must be
    // bought or otherwise added.
    if (id % 1000 == 0) return true;
    return std::find(skinUnlockList.begin(), skinUnlockList.end(), id) != skinUnlockList.end();
}

bool GameData::IsSkinEquipped(int id) const { return id == skinEquippedIndex; }

void GameData::EquipSkin(int id) { skinEquippedIndex = id; }

void GameData::UnlockItem(int id) {
    if (std::find(skinUnlockList.begin(), skinUnlockList.end(), id) == skinUnlockList.end())
        skinUnlockList.push_back(id);
}

nlohmann::ordered_json GameData::ToJson() const {
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const auto& [key, value] : RoundsPass) {
        nlohmann::ordered_json pair;
        pair["Key"] = key;
        pair["Value"] = value;
        pairs.push_back(std::move(pair));
    }
    nlohmann::ordered_json j;
    j["Round"] = Round;
    j["Level"] = Level;
    j["Coin"] = Coin;
    j["NamePlayer"] = NamePlayer;
    j["IsHapic"] = IsHapic;
    j["IsSound"] = IsSound;
    j["IsMusic"] = IsMusic;
    j["IsRemoveAds"] = IsRemoveAds;
    // The pairs sit inside an object under "array", the same nesting FromJson walks through;
    // changing one side alone would lose the results.
    j["RoundsPass"] = nlohmann::ordered_json{{"array", std::move(pairs)}};
    j["skinEquippedIndex"] = skinEquippedIndex;
    j["skinUnlockList"] = skinUnlockList;
    return j;
}

std::string GameData::ToJsonText() const { return engine::DumpJson(ToJson()); }

GameData GameData::FromJson(const nlohmann::json& value, std::vector<std::string>& problems) {
    GameData d;
    engine::JsonReader r(value, "DataGame_");
    // Each read passes the field's present value as the fallback, so a missing member keeps its
    // default.
    d.Round = r.Int("Round", d.Round);
    d.Level = r.Int("Level", d.Level);
    d.Coin = r.Int64("Coin", d.Coin);
    d.NamePlayer = r.String("NamePlayer", d.NamePlayer);
    d.IsHapic = r.Bool("IsHapic", d.IsHapic);
    d.IsSound = r.Bool("IsSound", d.IsSound);
    d.IsMusic = r.Bool("IsMusic", d.IsMusic);
    d.IsRemoveAds = r.Bool("IsRemoveAds", d.IsRemoveAds);
    // Indexed while reading, so a long stored list loads in linear time.
    std::unordered_map<int, std::size_t> roundAt;
    bool roundsTrimmed = false;
    for (auto& pair : r.Object("RoundsPass").Objects("array")) {
        if (!pair.Has("Key") || !pair.Has("Value")) {
            problems.push_back("DataGame_.RoundsPass.array: a pair without Key or Value was dropped");
            continue;
        }
        // The fallback -1 marks a key that could not be read, as valid rounds are not negative.
        const int key = pair.Int("Key", -1);
        const bool passed = pair.Bool("Value", false);
        if (key < 0) continue;  // ill-typed, already reported
        if (const auto it = roundAt.find(key); it != roundAt.end()) {
            // For a repeated round the last value wins but the first position stays: (3, false),
            // (5, true), (3, true) loads as (3, true), (5, true). This works even when the list is
            // already full.
            d.RoundsPass[it->second].second = passed;
        } else if (d.RoundsPass.size() < kMaxListEntries) {
            roundAt.emplace(key, d.RoundsPass.size());
            d.RoundsPass.emplace_back(key, passed);
        } else {
            roundsTrimmed = true;
        }
    }
    if (roundsTrimmed)
        problems.push_back("DataGame_.RoundsPass.array: more than " + std::to_string(kMaxListEntries) +
                           " levels; the rest were dropped");
    d.skinEquippedIndex = r.Int("skinEquippedIndex", d.skinEquippedIndex);
    // Placed after the last read through r, so that everything the reader reported is included.
    problems.insert(problems.end(), r.problems().begin(), r.problems().end());

    // Element by element, so one bad entry does not lose the other bought skins.
    if (value.is_object()) {
        if (const auto it = value.find("skinUnlockList"); it != value.end()) {
            if (!it->is_array()) {
                problems.push_back("DataGame_.skinUnlockList: expected an array of integers, found " +
                                   std::string(it->type_name()));
            } else {
                std::unordered_set<int> seen;
                std::size_t bad = 0;
                bool trimmed = false;
                for (const auto& e : *it) {
                    if (!IsInt32(e)) {
                        // Only the first few are named: a long bad list must not flood the log.
                        if (++bad <= 3)
                            problems.push_back("DataGame_.skinUnlockList: dropped the entry " + engine::Describe(e));
                        continue;
                    }
                    // The cast cannot lose anything, since IsInt32 has checked the range.
                    const int id = static_cast<int>(e.get<std::int64_t>());
                    // A repeated id is skipped without a report, and before the size check, so
                    // duplicates neither count as a repair nor use up room.
                    if (!seen.insert(id).second) continue;
                    if (d.skinUnlockList.size() >= kMaxListEntries) {
                        trimmed = true;
                        // Stops at the first new id beyond the limit; entries after it are not
                        // examined or counted as bad.
                        break;
                    }
                    d.skinUnlockList.push_back(id);
                }
                // With 5 bad entries, three are named one by one and this line reports the other
                // 2.
                if (bad > 3)
                    problems.push_back("DataGame_.skinUnlockList: dropped " + std::to_string(bad - 3) +
                                       " more entries that are not skin ids");
                if (trimmed)
                    problems.push_back("DataGame_.skinUnlockList: more than " + std::to_string(kMaxListEntries) +
                                       " skins; the rest were dropped");
            }
        }
    }

    // Only the lower bound is checked here, as the record does not know the level list;
    // GameConfig::FitSavedLevel handles an index past its end.
    if (d.Level < 0) {
        problems.push_back("DataGame_.Level: negative (" + std::to_string(d.Level) + "), set to 0");
        d.Level = 0;
    }
    if (d.Coin < 0) {
        problems.push_back("DataGame_.Coin: negative (" + std::to_string(d.Coin) + "), set to 0");
        d.Coin = 0;
    }
    if (d.Round < 0) {
        problems.push_back("DataGame_.Round: negative (" + std::to_string(d.Round) + "), set to 0");
        d.Round = 0;
    }
    // Valid indices run from 0 to kMaxSkinIndex inclusive. Anything else falls back to 0, which
    // IsUnlockItem accepts without an entry in the list.
    if (d.skinEquippedIndex < 0 || d.skinEquippedIndex > kMaxSkinIndex) {
        problems.push_back("DataGame_.skinEquippedIndex: " + std::to_string(d.skinEquippedIndex) +
                           " is not a skin, set to 0");
        d.skinEquippedIndex = 0;
    }
    return d;
}
