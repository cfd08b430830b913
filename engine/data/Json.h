#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Outside input is never nested deeper than this: printing, copying and comparing JSON recurse.
inline constexpr int kMaxJsonDepth = 64;
// Log lines quote at most this many bytes of outside input.
inline constexpr std::size_t kMaxQuoted = 200;

// Parses text without throwing. Blank text means "no record": nullopt and no error. Malformed
// text, or text nested deeper than kMaxJsonDepth, gives nullopt and, when `error` is given, what
// was wrong (bounded).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
// Same, keeping the members in the order of the text.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error = nullptr);
// For a record whose members stand alone: a member of the root object nested deeper than
// kMaxJsonDepth is left out and its name (quoted, bounded) added to `dropped`; the rest is kept.
std::optional<nlohmann::json> ParseJsonRecord(std::string_view text, std::string* error,
                                              std::vector<std::string>& dropped);

// At most kMaxQuoted bytes of `text` (cut at a character boundary), marked when cut.
std::string Quote(std::string_view text, std::size_t max = kMaxQuoted);
// A short description of a value for a log line: scalars as JSON (bounded), containers by kind
// and size. Never recurses.
std::string Describe(const nlohmann::json& value);

// True when `value` nests containers deeper than `limit` levels. Never recurses.
bool DeeperThan(const nlohmann::json& value, int limit = kMaxJsonDepth);

// Compact text; never throws (invalid UTF-8 in strings is replaced).
std::string DumpJson(const nlohmann::json& value);
std::string DumpJson(const nlohmann::ordered_json& value);

// Reads members one by one: a missing member gives the default quietly, an ill-typed one gives the
// default and adds a problem ("DataGame_.Coin: expected an integer, found string"). Children share
// the problem list of the reader they came from. The json value must outlive the reader.
// The root may be an object or an array; an array root read as a record is reported once.
class JsonReader {
public:
    // `where` names the input in problem texts.
    explicit JsonReader(const nlohmann::json& value, std::string where = "json");
    JsonReader(const nlohmann::json&&, std::string = {}) = delete;

    bool isObject() const { return value_ && value_->is_object(); }
    bool Has(std::string_view key) const;

    bool Bool(std::string_view key, bool def);
    std::int32_t Int(std::string_view key, std::int32_t def);
    std::int64_t Int64(std::string_view key, std::int64_t def);
    double Double(std::string_view key, double def);
    float Float(std::string_view key, float def);
    std::string String(std::string_view key, std::string_view def);
    // An array with any ill-typed element is ill-typed as a whole.
    std::vector<std::int32_t> IntArray(std::string_view key, std::vector<std::int32_t> def = {});
    std::vector<std::string> StringArray(std::string_view key, std::vector<std::string> def = {});

    // The reader's own value read as an array (for inputs whose root is an array).
    std::vector<std::int32_t> AsIntArray(std::vector<std::int32_t> def = {});
    std::vector<std::string> AsStringArray(std::vector<std::string> def = {});

    // A member object; an empty reader (every read gives its default) when missing or ill-typed.
    JsonReader Object(std::string_view key);
    // The objects of a member array; elements that are not objects are reported and skipped.
    std::vector<JsonReader> Objects(std::string_view key);

    const std::vector<std::string>& problems() const { return *problems_; }
    bool ok() const { return problems_->empty(); }

private:
    JsonReader(const nlohmann::json* value, std::string where,
               std::shared_ptr<std::vector<std::string>> problems);

    // The member, or null when it is missing (or this reader holds no object).
    const nlohmann::json* Member(std::string_view key);
    void Problem(const std::string& path, std::string_view expected, const nlohmann::json& found);
    std::string PathOf(std::string_view key) const;
    std::optional<std::vector<std::int32_t>> ReadIntArray(const nlohmann::json& v, const std::string& path);
    std::optional<std::vector<std::string>> ReadStringArray(const nlohmann::json& v, const std::string& path);

    const nlohmann::json* value_;
    std::string where_;
    std::shared_ptr<std::vector<std::string>> problems_;
    bool rootReported_ = false;
};

}  // namespace engine
