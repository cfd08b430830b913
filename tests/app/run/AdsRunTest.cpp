/*
 * Runs the whole game headless on a scenario and judges it by the files it leaves in the data
 * directory. Run writes the scenario and starts the game, Lines reads a file with one JSON object
 * per line, and IndexOf turns journal entries into positions, so the order of events is tested by
 * comparing indexes. Lines has something to read only once Run has returned.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Journal.h"

namespace {

namespace fs = std::filesystem;

// The ad stack's start-up in the game run as a player starts it, with a scenario in a file.
class AdsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fifteen-ads-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const nlohmann::json& scenario, double seconds) {
        const fs::path file = dir / "scenario.json";
        std::ofstream(file) << scenario.dump();
        std::vector<std::string> args = {
            "fifteen",    "--headless",  "--no-render", "--data-dir",           (dir / "data").string(),
            "--scenario", file.string(), "--seconds",   std::to_string(seconds)};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // The journal is reached through static calls, so entries from an earlier run in this
        // process are dropped first.
        platform::Journal::Clear();
        return fifteen::app::Run(static_cast<int>(argv.size()), argv.data());
    }
    std::vector<nlohmann::json> Lines(const char* file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "data" / file);
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a broken line gives a discarded value, which is not an object
            // and is skipped.
            auto e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_object()) out.push_back(std::move(e));
        }
        return out;
    }
    // Where the first journal entry of that source and call stands, or -1.
    static long IndexOf(const std::vector<nlohmann::json>& journal, const std::string& source,
                        const std::string& call) {
        // The call is matched as a prefix, so "FormShown" finds "FormShown CONSENT" as well.
        const auto it = std::find_if(journal.begin(), journal.end(), [&](const nlohmann::json& e) {
            return e.value("source", "") == source && e.value("call", "").rfind(call, 0) == 0;
        });
        return it == journal.end() ? -1 : static_cast<long>(it - journal.begin());
    }

    fs::path dir;
};

TEST_F(AdsRunTest, AFreshPlayerAnswersConsentThenTheAdsStartAndTheAppOpenAdPaysInItsCurrency) {
    const nlohmann::json scenario = {
        {"ump", {{"form_required", true}, {"form_seconds", 4}}},
        {"admob", {{"app_open", {{"load_latency", 0.5}, {"value_micros", 1250000}, {"currency", "EUR"}}}}}};
    // The form takes 4 seconds and the ad 0.5 to load, so 20 seconds leave room for the whole
    // sequence.
    ASSERT_EQ(Run(scenario, 20), 0);
    const auto journal = Lines("journal.jsonl");
    const long update = IndexOf(journal, "ump", "Update");
    const long form = IndexOf(journal, "ump", "FormShown");
    const long answered = IndexOf(journal, "ump", "FormAnswered");
    const long max = IndexOf(journal, "max", "InitializeSdk");
    const long admob = IndexOf(journal, "admob", "Initialize");
    const long load = IndexOf(journal, "admob", "Load APP_OPEN");
    // A missing entry is -1 and would pass as the smaller side of a comparison. With update known
    // to be at least 0, each strict step below also proves that the next entry exists.
    ASSERT_GE(update, 0);
    EXPECT_LT(update, form);
    EXPECT_LT(form, answered);
    EXPECT_LT(answered, max) << "no ad SDK before the answer";
    EXPECT_LT(max, admob);
    EXPECT_LT(admob, load);
    // Loaded in time, it shows once the loading scene's first wait is over, and pays.
    EXPECT_LT(load, IndexOf(journal, "admob", "Show APP_OPEN"));
    EXPECT_LT(IndexOf(journal, "admob", "Show APP_OPEN"), IndexOf(journal, "admob", "OnAdPaid APP_OPEN"));

    const auto events = Lines("analytics.jsonl");
    // Searching the dumped text finds the values at any depth in the event; the quotes make each
    // match a whole string.
    const auto impression = std::find_if(events.begin(), events.end(), [](const nlohmann::json& e) {
        return e.dump().find("\"ad_impression\"") != std::string::npos &&
               e.dump().find("\"Admob\"") != std::string::npos;
    });
    // This must be an ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(impression, events.end()) << "the app-open ad's impression reached analytics";
    EXPECT_NE(impression->dump().find("\"EUR\""), std::string::npos) << impression->dump();
    // 1250000 micros are 1.25 units of the currency.
    EXPECT_NE(impression->dump().find("1.25"), std::string::npos) << impression->dump();
}

}  // namespace
