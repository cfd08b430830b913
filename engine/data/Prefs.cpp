/*
 * Forwards each static call to the preferences store of the current database. It keeps no state of
 * its own, so results and failures are those of the store.
 */
#include "engine/data/Prefs.h"

#include "engine/data/Database.h"

namespace engine {
namespace {
// Asks for the current database on each call instead of keeping a reference, so a call acts on
// whichever database is current at that moment.
PrefsStore& Store() {
    return Database::Current().prefs();
}
}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
bool Prefs::SetInt(std::string_view key, int value) {
    return Store().SetInt(key, value);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
bool Prefs::SetFloat(std::string_view key, float value) {
    return Store().SetFloat(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
bool Prefs::DeleteKey(std::string_view key) {
    return Store().DeleteKey(key);
}
bool Prefs::DeleteAll() {
    return Store().DeleteAll();
}
void Prefs::Save() {
    Store().Save();
}

}  // namespace engine
