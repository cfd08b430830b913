#include "platform/Journal.h"

#include "engine/core/Time.h"
#include "engine/data/Json.h"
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

}  // namespace

// A long run keeps its recent history only.
constexpr std::size_t kMaxEntries = 200000;

void Journal::Record(std::string source, std::string call, nlohmann::ordered_json detail) {
    MaskStrings(detail);
    if (Store().size() >= kMaxEntries) Store().erase(Store().begin(), Store().begin() + kMaxEntries / 2);
    Store().push_back({engine::Time::realtimeSinceStartup(), std::move(source), Secrets::Mask(call), std::move(detail)});
}

const std::vector<JournalEntry>& Journal::Entries() { return Store(); }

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
