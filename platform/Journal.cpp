/*
 * Keeps one in-memory list of entries for the whole process and, once an output file is set,
 * mirrors it there as JSON lines. Record masks the text, stores the entry and hands it to Append,
 * while the reading methods walk the same list. List and file are function-local statics, built on
 * first use. Nothing here takes a lock around them, so calls must not overlap across threads.
 */
#include "platform/Journal.h"


#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonlFile.h"
#include "platform/Secrets.h"

namespace platform {
namespace {

std::vector<JournalEntry>& Store() {
    static std::vector<JournalEntry> entries;
    return entries;
}

void MaskStrings(nlohmann::ordered_json& value) {
    if (value.is_string()) {
        value = Secrets::Mask(value.get_ref<const std::string&>());
    } else if (value.is_structured()) {
        for (auto& child : value) MaskStrings(child);
    }
}

struct Output {
    engine::JsonlFile out;
    bool failed = false;
};

Output& File() {
    static Output output;
    return output;
}

void Append(const JournalEntry& e) {
    Output& o = File();
    // After one failed write nothing more is written, so the error is logged once; SetOutputFile
    // clears the flag.
    if (!o.out.isOpen() || o.failed) return;
    const nlohmann::ordered_json line = {{"at", e.time}, {"source", e.source}, {"call", e.call}, {"detail", e.detail}};
    if (!o.out.Append(engine::DumpJson(line))) {
        o.failed = true;
        engine::Log::Error("Journal: the journal stays in memory only");
    }
}

}  // namespace

bool Journal::SetOutputFile(const std::filesystem::path& file) {
    Output& o = File();
    o.out.Close();
    o.failed = false;
    if (file.empty()) return true;
    if (!o.out.Open(file)) {
        engine::Log::Error("Journal: the journal stays in memory only");
        return false;
    }
    // What the run journaled before the file was named belongs in it too.
    for (const auto& e : Store()) Append(e);
    // True means the file opened; a write that fails during the replay shows only in the log.
    return true;
}

// A long run keeps its recent history only.
constexpr std::size_t kMaxEntries = 200000;

void Journal::Record(std::string source, std::string call, nlohmann::ordered_json detail) {
    MaskStrings(detail);
    // At 200000 entries the oldest 100000 go in one step, so the costly shift of the vector is
    // rare.
    if (Store().size() >= kMaxEntries) Store().erase(Store().begin(), Store().begin() + kMaxEntries / 2);
    Store().push_back({engine::Time::realtimeSinceStartup(), std::move(source), Secrets::Mask(call), std::move(detail)});
    Append(Store().back());
}

const std::vector<JournalEntry>& Journal::Entries() { return Store(); }

// An empty call matches every call of the source. The pointers lead into the store: a later Record
// can move the entries and Clear destroys them, so use them at once.
std::vector<const JournalEntry*> Journal::Find(std::string_view source, std::string_view call) {
    std::vector<const JournalEntry*> out;
    for (const auto& e : Store())
        if (e.source == source && (call.empty() || e.call == call)) out.push_back(&e);
    return out;
}

int Journal::Count(std::string_view source, std::string_view call) {
    return static_cast<int>(Find(source, call).size());
}

std::vector<std::string> Journal::Calls(std::string_view source) {
    std::vector<std::string> out;
    for (const auto& e : Store())
        if (e.source == source) out.push_back(e.call);
    return out;
}

std::string Journal::Dump() {
    std::string out;
    for (const auto& e : Store()) {
        out += e.source;
        out += ' ';
        out += e.call;
        out += ' ';
        out += engine::DumpJson(e.detail);
        out += '\n';
    }
    return out;
}

void Journal::Clear() { Store().clear(); }

}  // namespace platform
