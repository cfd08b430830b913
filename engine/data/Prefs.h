#pragma once

#include <string>
#include <string_view>

namespace engine {

// Preferences of the current database (Database::Current()), for game code:
// Prefs::GetInt("Count_Play", 0). Tests may use a PrefsStore of their own database instead.
class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static bool SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static bool SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def = {});
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static void Save();
};

}  // namespace engine
