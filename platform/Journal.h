#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JournalEntry {
    double time = 0;  // device seconds
    std::string source;
    std::string call;
    nlohmann::ordered_json detail;
};

// Every call into a stand-in and every callback out of one, in order, for tests to read. Registered
// secrets are masked before an entry is stored. With an output file each entry is also appended to it as
// one JSON line, so a run can be judged from outside; the file rotates at 4 MB to journal.1.jsonl.
class Journal {
public:
    static constexpr const char* kFileName = "journal.jsonl";

    // Appends from now on to file (created with its folder); an empty path stops writing. False, logged,
    // when the file cannot be opened: the journal then stays in memory only.
    static bool SetOutputFile(const std::filesystem::path& file);

    static void Record(std::string source, std::string call,
                       nlohmann::ordered_json detail = nlohmann::ordered_json::object());

    static const std::vector<JournalEntry>& Entries();
    static std::vector<const JournalEntry*> Find(std::string_view source, std::string_view call = {});
    static int Count(std::string_view source, std::string_view call);
    // The call names of one source, in order.
    static std::vector<std::string> Calls(std::string_view source);
    // Every entry as one text line; what a person reading the journal would see.
    static std::string Dump();
    static void Clear();
};

}  // namespace platform
