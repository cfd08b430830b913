// Hostile input at every door the game reads through: the saved database, the remote values, the
// attribution data, the scenario, the input script. Each case starts the whole game headless on it and
// checks that the game runs, says what was wrong, and that a valid record is still there afterwards
// (read, or kept aside). The sanitizer build runs the same table.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;

// Deep(3) gives "[[[]]]": well-formed JSON that is nothing but nesting, at two bytes a level.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A record the game could have written.
const std::string kRecord =
    R"({"Round":2,"Level":1,"Coin":4321,"NamePlayer":"","IsHapic":true,"IsSound":false,"IsMusic":true,)"
    R"("IsRemoveAds":false,"RoundsPass":{"array":[{"Key":0,"Value":true}]},"skinEquippedIndex":3,"skinUnlockList":[3]})";

// The directory of one case, with helpers that plant input before the run and read the results
// after it. The helpers open the database through SQLite themselves, so the checks see what
// reached the disk and not what the game holds in memory.
class Place {
public:
    explicit Place(fs::path dir) : dir_(std::move(dir)) {}
    const fs::path& dir() const { return dir_; }
    fs::path db() const { return dir_ / "data" / "player.db"; }

    // The name is relative to the case's directory, and its folder must already exist. The
    // temporary stream closes at the end of the statement, so the file is complete before the game
    // starts.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Stores the record row as given, before the game starts.
    void Record(const std::string& text, const char* type = "string", bool blob = false) const {
        // SQLite creates a missing database file but not the folders above it.
        fs::create_directories(db().parent_path());
        sqlite3* h = nullptr;
        sqlite3_open(db().c_str(), &h);
        // The value column has no declared type, so SQLite keeps the text or blob just as it is
        // bound. Without that, the blob case could not be told from the text ones.
        sqlite3_exec(h,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                     "CREATE TABLE IF NOT EXISTS saves(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs VALUES('DataGame_', ?1, ?2)", -1, &s, nullptr);
        // The type is only a label in its own column and may contradict the value, as when "int"
        // is stored beside JSON text.
        sqlite3_bind_text(s, 1, type, -1, SQLITE_STATIC);
        if (blob)
            sqlite3_bind_blob(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        sqlite3_close(h);
    }
    // Every prefs value whose key starts with `prefix`, read back after the run.
    std::vector<std::string> Values(const std::string& prefix) const {
        std::vector<std::string> out;
        sqlite3* h = nullptr;
        // Read-only mode does not create a missing file, so a check cannot make the database it is
        // looking for. If the open fails, the result is an empty list.
        if (sqlite3_open_v2(db().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            // The prefix is compared with substr because "_" is a wildcard in LIKE, and
            // "DataGame_" would then match other keys too. Saved relies on the ordering by key.
            sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", -1, &s,
                               nullptr);
            sqlite3_bind_text(s, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
            while (s && sqlite3_step(s) == SQLITE_ROW) {
                // Taking a pointer with a byte count preserves zero bytes inside a damaged value.
                // A NULL or empty value gives a null pointer and becomes an empty string.
                const auto* p = static_cast<const char*>(sqlite3_column_blob(s, 0));
                out.emplace_back(p ? std::string(p, sqlite3_column_bytes(s, 0)) : std::string());
            }
            sqlite3_finalize(s);
        }
        sqlite3_close(h);
        return out;
    }
    std::string Saved() const {
        // The prefix also matches the "DataGame_corrupt" rows, but the exact key is the shortest
        // and sorts ahead of them.
        const auto v = Values("DataGame_");
        return v.empty() ? std::string() : v.front();
    }
    bool KeptAside(const std::string& text) const {
        // Several records may have been put aside; one that equals the text byte for byte is
        // enough.
        for (const auto& v : Values("DataGame_corrupt"))
            if (v == text) return true;
        return false;
    }
    // The record the game holds now, which must always parse.
    nlohmann::json SavedRecord() const {
        // On a failed parse the expectation is recorded and an empty object returned, so a case
        // can still look up "Coin" and fail on the comparison instead of crashing the whole table.
        std::string error;
        auto j = engine::ParseJson(Saved(), &error);
        EXPECT_TRUE(j && j->is_object()) << "the saved record parses: " << error;
        return j ? *j : nlohmann::json::object();
    }

private:
    fs::path dir_;
};

// One row of the table. The test calls prepare, runs the game with the extra arguments, looks for
// logged among the warnings and errors, and then calls check.
struct Hostile {
    const char* name;
    // Writes the input; returns extra command-line arguments. The generator is seeded per case.
    std::function<std::vector<std::string>(const Place&, std::mt19937&)> prepare;
    // What the log must say (a fragment of one warning or error line).
    const char* logged;
    // Null when the checks shared by all cases are enough: exit code, log lines and a saved record
    // that parses.
    std::function<void(const Place&)> check;
};

// GoogleTest finds this by its name and prints the case's name for a failed parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

// A copy of the record with seeded damage: bytes changed, cut short, or a deep value let in.
std::string Damaged(std::mt19937& rng) {
    std::string text = kRecord;
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    // One of four kinds of damage, picked by the case's generator, so one case meets the same kind
    // as long as its seed stays the same.
    switch (rng() % 4) {
        case 0:
            // The new bytes can take any value, including ones that are not valid UTF-8, and the
            // same position may be hit twice.
            for (int i = 0; i < 3; ++i) text[at(rng)] = static_cast<char>(rng());
            break;
        case 1:
            // The new length is at most size - 1, so at least the closing brace is lost and the
            // text is no longer complete JSON.
            text.resize(at(rng));
            break;
        case 2:
            // Lands just inside the skin list, turning [3] into [[[...]],3]. The text is still
            // well-formed, so only a depth limit can object to it.
            text.insert(text.find("[3]") + 1, Deep(5000) + ",");
            break;
        default:
            // The text is still well-formed JSON, but the number is far beyond the largest 64-bit
            // integer.
            text.replace(text.find("4321"), 4, "99999999999999999999999");
            break;
    }
    return text;
}

// Keeps the second connection of the held-database case between its prepare and its check, which
// are separate lambdas with nothing else in common. It returns a reference to the pointer so that
// sqlite3_open can fill it in.
sqlite3*& Holder() {
    static sqlite3* holder = nullptr;
    return holder;
}

// The table is built once and ordered by the way in: stored records, the database file, remote
// values, scenario, input script. Each prepare leaves its input in the case's directory and
// returns the options that point the game to it, or none when the input is in the database.
const std::vector<Hostile>& Cases() {
    static const std::vector<Hostile> cases = {
        {"deep_entry_in_the_skin_list",
         [](const Place& p, std::mt19937&) {
             // The nesting sits in one field of a readable record, so the other fields must
             // survive: Coin stays 77, and the full original text is kept aside.
             p.Record(R"({"Coin":77,"Level":1,"skinUnlockList":[)" + Deep(100000) + "]}");
             return std::vector<std::string>{};
         },
         "skinUnlockList",
         [](const Place& p) {
             EXPECT_EQ(p.SavedRecord()["Coin"], 77);
             EXPECT_TRUE(p.KeptAside(R"({"Coin":77,"Level":1,"skinUnlockList":[)" + Deep(100000) + "]}"));
         }},
        {"deep_record",
         [](const Place& p, std::mt19937&) {
             p.Record(Deep(100000));
             return std::vector<std::string>{};
         },
         "deeper than 64",
         [](const Place& p) {
             // Nothing in this record can be used, so the game goes on with zero coins and the
             // original is kept aside whole.
             EXPECT_TRUE(p.KeptAside(Deep(100000)));
             EXPECT_EQ(p.SavedRecord()["Coin"], 0);
         }},
        {"record_under_an_int_row",
         [](const Place& p, std::mt19937&) {
             // The label says int but the value is JSON text. The record must be read by its
             // content, so Coin stays 4321.
             p.Record(kRecord, "int");
             return std::vector<std::string>{};
         },
         "read as the text it holds", [](const Place& p) { EXPECT_EQ(p.SavedRecord()["Coin"], 4321); }},
        {"record_under_a_text_row",
         [](const Place& p, std::mt19937&) {
             p.Record(kRecord, "text");
             return std::vector<std::string>{};
         },
         "read as the text it holds", [](const Place& p) { EXPECT_EQ(p.SavedRecord()["Coin"], 4321); }},
        {"record_as_a_blob",
         [](const Place& p, std::mt19937&) {
             p.Record(kRecord, "string", true);
             return std::vector<std::string>{};
         },
         "a blob", [](const Place& p) { EXPECT_EQ(p.SavedRecord()["Coin"], 4321); }},
        {"negative_coins",
         [](const Place& p, std::mt19937&) {
             // Parses well but makes no sense as a balance; the saved value must come out as 0.
             p.Record(R"({"Coin":-50,"Level":1})");
             return std::vector<std::string>{};
         },
         "DataGame_.Coin", [](const Place& p) { EXPECT_EQ(p.SavedRecord()["Coin"], 0); }},
        {"coins_at_the_top",
         [](const Place& p, std::mt19937&) {
             // The largest signed 64-bit and 32-bit values are legal and must come back unchanged,
             // which would show any detour through a double. The wrongly typed IsSound supplies
             // the complaint the case looks for.
             p.Record(R"({"Coin":9223372036854775807,"Round":2147483647,"Level":1,"IsSound":"loud"})");
             return std::vector<std::string>{};
         },
         "DataGame_.IsSound",
         [](const Place& p) {
             EXPECT_EQ(p.SavedRecord()["Coin"], 9223372036854775807LL);
             EXPECT_EQ(p.SavedRecord()["Round"], 2147483647);
         }},
        {"a_hundred_thousand_round_results",
         [](const Place& p, std::mt19937&) {
             std::string pairs;
             for (int i = 0; i < 100000; ++i)
                 pairs += (i ? "," : "") + std::string(R"({"Key":)") + std::to_string(i) + R"(,"Value":true})";
             // A valid record with rounds 0 to 99999. The list is cut with a warning, and Coin
             // must not be lost with the surplus.
             p.Record(R"({"Coin":5,"RoundsPass":{"array":[)" + pairs + "]}}");
             return std::vector<std::string>{};
         },
         "more than 1000", [](const Place& p) { EXPECT_EQ(p.SavedRecord()["Coin"], 5); }},
        {"damaged_record",
         [](const Place& p, std::mt19937& rng) {
             const std::string text = Damaged(rng);
             p.Record(text);
             // The check gets no generator and cannot rebuild the damage, so the exact bytes are
             // left in a file for it to compare with.
             p.Write("stored.txt", text);
             return std::vector<std::string>{};
         },
         "DataManager",
         [](const Place& p) {
             std::ifstream in(p.dir() / "stored.txt", std::ios::binary);
             const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // Called for the expectation inside it. No field is compared, because what can be
             // rescued depends on the damage drawn.
             p.SavedRecord();
             EXPECT_TRUE(p.KeptAside(stored)) << "what was stored is kept, whatever it held";
         }},
        {"database_held_by_another_process",
         [](const Place& p, std::mt19937&) {
             p.Record(kRecord);
             // Held for the whole run: every save waits, and at quit what could not land is named.
             sqlite3_open(p.db().c_str(), &Holder());
             // BEGIN IMMEDIATE takes the write lock without changing anything. In WAL mode readers
             // are not blocked by it, so the game can still read the record while its writes have
             // to wait.
             sqlite3_exec(Holder(), "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             return std::vector<std::string>{};
         },
         "these writes are lost",
         [](const Place& p) {
             // The lock is released and the connection closed before the record is read back. Coin
             // must be 4321, since none of the run's writes could land.
             sqlite3_exec(Holder(), "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(Holder());
             Holder() = nullptr;
             EXPECT_EQ(p.SavedRecord()["Coin"], 4321) << "the record from before is whole";
         }},
        {"database_of_garbage",
         [](const Place& p, std::mt19937& rng) {
             fs::create_directories(p.db().parent_path());
             std::string bytes(8192, '\0');
             for (auto& c : bytes) c = static_cast<char>(rng());
             // Random bytes take the place of the database file itself, so this tests opening it
             // and not reading a record.
             p.Write("data/player.db", bytes);
             return std::vector<std::string>{};
         },
         "moved it to",
         [](const Place& p) {
             int aside = 0;
             for (const auto& e : fs::directory_iterator(p.db().parent_path()))
                 aside += e.path().filename().string().starts_with("player.db.corrupt-");
             // Exactly one file must have been moved aside, and SavedRecord then shows that a new,
             // working database stands in its place.
             EXPECT_EQ(aside, 1);
             p.SavedRecord();
         }},
        {"folder_where_the_database_goes",
         [](const Place& p, std::mt19937&) {
             // This creates a folder at the path of the database file. SavedRecord opens that same
             // path, so it passes only if a real database is there after the run.
             fs::create_directories(p.db());
             return std::vector<std::string>{};
         },
         "is not a file", [](const Place& p) { p.SavedRecord(); }},
        {"deep_remote_level_list_text",
         [](const Place& p, std::mt19937&) {
             // The list travels as a string, so the outer document is shallow and parses. The
             // depth shows only when the text inside it is parsed in turn.
             p.Write("remote.json", nlohmann::json{{"list_level_index", Deep(100000)}}.dump());
             return std::vector<std::string>{"--remote-config", (p.dir() / "remote.json").string()};
         },
         "cannot use the remote", nullptr},
        {"deep_remote_value",
         [](const Place& p, std::mt19937&) {
             // Here the nesting is part of the remote document itself, next to a valid
             // level_show_rate.
             p.Write("remote.json", R"({"level_show_rate":3,"list_level_index":)" + Deep(100000) + "}");
             return std::vector<std::string>{"--remote-config", (p.dir() / "remote.json").string()};
         },
         "list_level_index", nullptr},
        {"huge_remote_level_list",
         [](const Place& p, std::mt19937&) {
             std::string list = "[";
             // Each of the 200000 entries is valid by itself; only their number is too large.
             for (int i = 0; i < 200000; ++i) list += (i ? ",2" : "2");
             p.Write("remote.json", nlohmann::json{{"list_level_index", list + "]"}}.dump());
             return std::vector<std::string>{"--remote-config", (p.dir() / "remote.json").string()};
         },
         "kept the first 1000", nullptr},
        {"deep_media_source_list",
         [](const Place& p, std::mt19937&) {
             p.Write("remote.json", nlohmann::json{{"MEDIA_SOURCE_NON_ORGANIC", Deep(100000)}}.dump());
             return std::vector<std::string>{"--remote-config", (p.dir() / "remote.json").string()};
         },
         "MEDIA_SOURCE_NON_ORGANIC", nullptr},
        {"deep_conversion_data",
         [](const Place& p, std::mt19937&) {
             // Conversion data is a string inside the scenario, so the scenario loads and the
             // trouble starts when the attribution data is parsed.
             p.Write("scenario.json",
                     nlohmann::json{{"attribution", {{"conversion_data", R"({"media_source":)" + Deep(100000) + "}"}}}}
                         .dump());
             return std::vector<std::string>{"--scenario", (p.dir() / "scenario.json").string()};
         },
         "Conversion data is not a JSON object", nullptr},
        {"deep_scenario_section",
         [](const Place& p, std::mt19937&) {
             // A sound "device" section stands beside the deep one, and the log has to say that
             // something was skipped.
             p.Write("scenario.json", R"({"device":{"network":true},"max":)" + Deep(100000) + "}");
             return std::vector<std::string>{"--scenario", (p.dir() / "scenario.json").string()};
         },
         "is skipped", nullptr},
        {"scenario_numbers_out_of_range",
         [](const Place& p, std::mt19937&) {
             // 1e300 is a valid double but fits no built-in integer type or float, and the latency
             // is negative. Several entries are wrong at once, yet only the message about density
             // is looked for.
             p.Write("scenario.json", R"({"max":{"density":1e300,"init_latency":1e300,"rewarded":{"reward_callbacks":1e300}},)"
                                      R"("firebase":{"latency":-1}})");
             return std::vector<std::string>{"--scenario", (p.dir() / "scenario.json").string()};
         },
         "max.density should be", nullptr},
        {"scenario_long_unknown_key",
         [](const Place& p, std::mt19937&) {
             // The key has 100000 characters, so a message quoting it in full would break the
             // 2000-byte limit on log lines.
             p.Write("scenario.json", nlohmann::json{{std::string(100000, 'k'), 1}}.dump());
             return std::vector<std::string>{"--scenario", (p.dir() / "scenario.json").string()};
         },
         "unknown entry", nullptr},
        {"deep_input_script",
         [](const Place& p, std::mt19937&) {
             p.Write("input.json", Deep(100000));
             return std::vector<std::string>{"--input", (p.dir() / "input.json").string()};
         },
         "deeper than 64", nullptr},
        {"input_script_out_of_range",
         [](const Place& p, std::mt19937&) {
             // Puts an oversized number in each kind of place: a position, a time, a drag target
             // and a finger. 1e39 is just beyond the largest float, about 3.4e38, while still an
             // ordinary double.
             p.Write("input.json", R"([{"at":0.1,"type":"tap","x":1e300,"y":5},{"at":1e300,"type":"press","x":1,"y":1},)"
                                   R"({"at":0.2,"type":"drag","from":[0,0],"to":[1e39,0]},{"at":0.3,"type":"tap","x":1,"y":1,"finger":1e300}])");
             return std::vector<std::string>{"--input", (p.dir() / "input.json").string()};
         },
         "skipped", nullptr},
        {"input_script_far_too_long",
         [](const Place& p, std::mt19937&) {
             std::string s = "[";
             // Writes 100100 events, 100 over the limit. Their times run 2, 1, 0, 2, 1, 0 and so
             // on, so the script is out of order as well.
             for (int i = 100100; i > 0; --i) s += std::string(i < 100100 ? "," : "") + R"({"at":)" + std::to_string(i % 3) + R"(,"type":"key","key":"Escape"})";
             p.Write("input.json", s + "]");
             return std::vector<std::string>{"--input", (p.dir() / "input.json").string()};
         },
         "only the first 100000", nullptr},
    };
    return cases;
}

class HostileInputTest : public ::testing::TestWithParam<Hostile> {
protected:
    void SetUp() override {
        // The process id and the case name keep cases that run in parallel out of each other's
        // directories.
        dir_ = fs::temp_directory_path() / ("fifteen-hostile-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(HostileInputTest, TheGameRunsSaysWhatWasWrongAndKeepsTheRecord) {
    const Hostile& c = GetParam();
    const Place place(dir_);
    // Seeding from the name means that adding or reordering cases does not change the bytes
    // another case receives.
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(c.name)));
    // The loading scene's app-open ad covers five seconds of the run before the list is replaced.
    std::vector<std::string> args = {"fifteen", "--headless", "--no-render", "--seconds", "15", "--seed", "1",
                                      "--data-dir",  (dir_ / "data").string()};
    for (auto& a : c.prepare(place, rng)) args.push_back(std::move(a));
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and must not
    // change until Run returns.
    for (auto& a : args) argv.push_back(a.data());

    engine::Log::SetConsole(false);
    // Capturing starts before Run, so complaints made while the game starts up are included. The
    // console is off meanwhile to keep the expected errors out of the test output.
    engine::LogCapture log;
    const int code = fifteen::app::Run(static_cast<int>(argv.size()), argv.data());
    engine::Log::SetConsole(true);

    EXPECT_EQ(code, 0);
    bool said = false;
    for (const auto& e : log.entries()) {
        // An Info line does not count, even if it holds the fragment: bad input has to be reported
        // as a warning or worse.
        if (e.level != engine::LogLevel::Info && e.text.find(c.logged) != std::string::npos) said = true;
        EXPECT_LT(e.text.size(), 2000u) << "a log line quotes a bounded part of the input: "
                                         << engine::Quote(e.text, 120);
    }
    EXPECT_TRUE(said) << "no warning or error names \"" << c.logged << "\"";
    if (c.check) c.check(place);
    // Applies to every case, including those without a check. It comes last because the
    // held-database case releases its lock in check.
    place.SavedRecord();
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so the name of each case must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, HostileInputTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
