#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The player's saved progress, written as one JSON object with the members in declaration order.
// None of the operations saves; the caller saves through DataManager.
struct GameData {
    int Round = 0;
    int Level = 0;
    std::int64_t Coin = 0;
    std::string NamePlayer;
    bool IsHapic = true;
    bool IsSound = true;
    bool IsMusic = true;
    bool IsRemoveAds = false;
    // Level index to passed (true) or failed (false), in insertion order; a key occurs once.
    std::vector<std::pair<int, bool>> RoundsPass;
    int skinEquippedIndex = 0;
    std::vector<int> skinUnlockList;

    // Skin ids run from 0 to 20.
    static constexpr int kMaxSkinIndex = 20;
    // Far more levels or skins than the game can make; a stored list beyond this is trimmed.
    static constexpr std::size_t kMaxListEntries = 1000;

    bool CheckRoundPass(int round) const;
    void UpdateRoundResult(int round, bool isPass);
    bool IsUnlockItem(int id) const;
    bool IsSkinEquipped(int id) const;
    void EquipSkin(int id);
    void UnlockItem(int id);

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Reads a record member by member: a missing or ill-typed member takes its default, and every
    // repair is described in `problems`.
    static GameData FromJson(const nlohmann::json& value, std::vector<std::string>& problems);
};
