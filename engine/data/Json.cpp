/*
 * Turns JSON text into values without throwing, and reads typed members out of such values with a
 * default for whatever does not fit. Parsing goes over the text twice: a scan that builds nothing
 * decides whether the text is acceptable and which root members must go, then the real parse
 * builds the value without those members. JsonReader walks a value that it points into but does
 * not own: Member finds the entry, the typed reads check it, and Problem adds a line to one list
 * that a root reader shares with the child readers made from it.
 */
#include "engine/data/Json.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Empty text counts as blank too. The cast is needed because isspace is undefined for a negative
// char, and UTF-8 bytes above 0x7F are negative where char is signed.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// First pass over the text, building nothing: finds syntax errors and the members of the root
// object that reach deeper than the limit. The parser itself keeps its own stack, so any depth is safe.
class DepthScan : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& k) override {
        // depth_ is 1 only directly inside the root, so keys of nested objects do not change the
        // current member. In {"a":{"b":1},"c":2} the index becomes 1 at a, stays 1 at b and
        // becomes 2 at c.
        if (depth_ == 1) {
            member_ = k;
            ++memberIndex_;
        }
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    // Returning false stops the scan. Parse then looks at `error`, not at the result of sax_parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

    std::string error;
    bool rootTooDeep = false;
    // Names and positions (counted from 1) of the root's members that reach too deep.
    std::vector<std::string> deepMembers;
    std::vector<std::size_t> deepIndices;

private:
    // The container is counted before the test, so the root is level 1 and the first one over the
    // limit is level 65. The scan goes on past the limit, because a later syntax error or another
    // deep member must still be found.
    bool Open(bool object) {
        if (depth_ == 0) rootIsObject_ = object;
        if (++depth_ > kMaxJsonDepth) {
            // Only a member of a root object can be left out on its own; under an array root, one
            // deep element makes the whole text too deep.
            if (!rootIsObject_ || depth_ == 1) {
                rootTooDeep = true;
            } else if (deepIndices.empty() || deepIndices.back() != memberIndex_) {
                // A member can cross the limit many times but is recorded once. Comparing with the
                // last entry is enough, since the indices only grow.
                deepMembers.push_back(member_);
                deepIndices.push_back(memberIndex_);
            }
        }
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool rootIsObject_ = false;
    std::string member_;
    std::size_t memberIndex_ = 0;
};

// Parser messages quote the last token read, which may be long.
std::string Bounded(std::string message) {
    // A message of up to 300 bytes passes whole; a longer one is cut by Quote, which adds the full
    // size.
    if (message.size() <= kMaxQuoted + 100) return message;
    return Quote(message, kMaxQuoted + 100);
}

// With `dropped` null, a single over-deep member refuses the whole text; otherwise such members
// are cut out and their names appended to `dropped`, which is not emptied first. `error` is
// emptied at the start, so blank text leaves it empty.
template <class J>
std::optional<J> Parse(std::string_view text, std::string* error, std::vector<std::string>* dropped) {
    if (error) error->clear();
    if (IsBlank(text)) return std::nullopt;
    DepthScan scan;
    nlohmann::json::sax_parse(text.begin(), text.end(), &scan);
    auto fail = [&](std::string why) -> std::optional<J> {
        if (error) *error = Bounded(std::move(why));
        return std::nullopt;
    };
    if (!scan.error.empty()) return fail(scan.error);
    const std::string tooDeep = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    if (scan.rootTooDeep || (!scan.deepMembers.empty() && !dropped)) return fail(tooDeep);
    try {
        if (scan.deepMembers.empty()) return J::parse(text.begin(), text.end());
        // Each deep member of the root is left out as a whole, so nothing deep is ever built.
        std::size_t index = 0, next = 0;
        const auto& deep = scan.deepIndices;
        typename J::parser_callback_t keep = [&](int depth, nlohmann::json::parse_event_t event, J&) {
            // Keys of the root arrive with depth 1. Returning false for a key discards the key
            // together with its value.
            if (depth != 1 || event != nlohmann::json::parse_event_t::key) return true;
            // Members are matched by position because a name may occur twice: if only the second
            // of two members named "a" is too deep, deepIndices is {2} and the first one is kept.
            // This works only while root keys are counted here in the same way as in DepthScan.
            if (next < deep.size() && ++index == deep[next]) {
                ++next;
                return false;
            }
            return true;
        };
        J value = J::parse(text.begin(), text.end(), keep);
        // Reached only when the parse did not throw, so a text that fails reports no dropped
        // members.
        if (dropped)
            for (const auto& name : scan.deepMembers) dropped->push_back(Quote(name) + " (" + tooDeep + ")");
        return value;
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

// Numbers and booleans are shown by value, since the value itself may be the fault, such as
// 2147483648 in a 32-bit read. Everything else is shown by type name, which keeps long strings and
// containers out of the problem text.
std::string Found(const nlohmann::json& v) {
    if (v.is_number() || v.is_boolean()) return DumpJson(v);
    return v.type_name();
}

// is_number_integer is true for signed and unsigned values alike, so the two are told apart here.
// 9223372036854775807 fits, one more gives nullopt, and so does a float, even 3.0.
std::optional<std::int64_t> AsInt64(const nlohmann::json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
    }
    return std::nullopt;
}

// 2147483647 passes; 2147483648 gives nullopt instead of wrapping round to a negative number.
std::optional<std::int32_t> AsInt32(const nlohmann::json& v) {
    const auto i = AsInt64(v);
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*i);
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::json>(text, error, nullptr);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::ordered_json>(text, error, nullptr);
}

std::optional<nlohmann::json> ParseJsonRecord(std::string_view text, std::string* error,
                                              std::vector<std::string>& dropped) {
    return Parse<nlohmann::json>(text, error, &dropped);
}

// Keeps its own list of values still to visit, each with its level. The root is level 1 and
// scalars do not count: with limit 1, [5] gives false and [[]] gives true, because the inner array
// is at level 2.
bool DeeperThan(const nlohmann::json& value, int limit) {
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 1}};
    while (!todo.empty()) {
        const auto [v, level] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        if (level > limit) return true;
        for (const auto& child : *v) todo.emplace_back(&child, level + 1);
    }
    return false;
}

// `max` bounds the quoted part only; the size note comes on top. For the 3 bytes of "aé" with max
// 2, text[2] is a continuation byte, so cut moves back to 1 and the result is "a... (3 bytes)".
std::string Quote(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t cut = max;
    // Back up over UTF-8 continuation bytes, so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::object:
            return "an object of " + std::to_string(v.size()) + " members";
        case nlohmann::json::value_t::array:
            return "an array of " + std::to_string(v.size()) + " entries";
        case nlohmann::json::value_t::string:
            // The string is cut first and escaped afterwards, so the cut cannot fall inside an
            // escape sequence.
            return "string " + DumpJson(nlohmann::json(Quote(v.get_ref<const std::string&>())));
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return "null";
        default:
            return DumpJson(v);
    }
}

std::string DumpJson(const nlohmann::json& value) {
    // The library's default error handler would throw on invalid UTF-8. The `false` leaves valid
    // non-ASCII characters as they are instead of escaping them.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Starts a fresh problem list. An array passes quietly, since AsIntArray and AsStringArray can
// read it; a scalar is reported here, and rootReported_ keeps Member from reporting it again at
// each read.
JsonReader::JsonReader(const nlohmann::json& value, std::string where)
    : JsonReader(&value, std::move(where), std::make_shared<std::vector<std::string>>()) {
    if (!value.is_object() && !value.is_array()) {
        Problem(where_, "an object", value);
        rootReported_ = true;
    }
}

// Makes the child readers. A null `value` gives an empty one, and the shared pointer keeps the
// problem list alive even if the parent reader goes first.
JsonReader::JsonReader(const nlohmann::json* value, std::string where,
                       std::shared_ptr<std::vector<std::string>> problems)
    : value_(value), where_(std::move(where)), problems_(std::move(problems)) {}

// Adds no problem, and a member whose value is null counts as present.
bool JsonReader::Has(std::string_view key) const {
    return isObject() && value_->find(key) != value_->end();
}

// The reads by key, Object and Objects all start here. The pointer goes into the caller's json
// value, so it holds only while that value lives and is not changed.
const nlohmann::json* JsonReader::Member(std::string_view key) {
    if (!isObject()) {
        // An empty child reader (the member was missing) stays quiet.
        if (value_ && !rootReported_) {
            Problem(where_, "an object", *value_);
            rootReported_ = true;
        }
        return nullptr;
    }
    const auto it = value_->find(key);
    return it == value_->end() ? nullptr : &*it;
}

// Paths grow through nested readers: where_ "json" and key "items" give "json.items", and key "id"
// in the third element gives "json.items[2].id".
std::string JsonReader::PathOf(std::string_view key) const {
    std::string path = where_;
    path += '.';
    path += key;
    return path;
}

void JsonReader::Problem(const std::string& path, std::string_view expected, const nlohmann::json& found) {
    problems_->push_back(path + ": expected " + std::string(expected) + ", found " + Found(found));
}

// A member set to null is present, so it gives the default with a problem, unlike a missing one.
// Nothing is converted: 0 or "true" is a problem too.
bool JsonReader::Bool(std::string_view key, bool def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (m->is_boolean()) return m->get<bool>();
    Problem(PathOf(key), "a boolean", *m);
    return def;
}

// An integer out of range gives the default and a problem, just as a wrong type does; it is not
// clamped.
std::int32_t JsonReader::Int(std::string_view key, std::int32_t def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (const auto v = AsInt32(*m)) return *v;
    Problem(PathOf(key), "a 32-bit integer", *m);
    return def;
}

std::int64_t JsonReader::Int64(std::string_view key, std::int64_t def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (const auto v = AsInt64(*m)) return *v;
    Problem(PathOf(key), "a 64-bit integer", *m);
    return def;
}

// Integers are accepted as well; beyond 2^53 they may be rounded to the nearest double.
double JsonReader::Double(std::string_view key, double def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (m->is_number()) return m->get<double>();
    Problem(PathOf(key), "a number", *m);
    return def;
}

float JsonReader::Float(std::string_view key, float def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (m->is_number()) {
        const double d = m->get<double>();
        // Converting a double outside the range of float is undefined, so 1e39 is refused. Loss of
        // precision inside the range, as with 0.1, is accepted quietly.
        if (std::abs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    Problem(PathOf(key), "a single-precision number", *m);
    return def;
}

std::string JsonReader::String(std::string_view key, std::string_view def) {
    const auto* m = Member(key);
    if (!m) return std::string(def);
    if (m->is_string()) return m->get<std::string>();
    Problem(PathOf(key), "a string", *m);
    return std::string(def);
}

// Stops at the first bad element, so one array adds at most one problem: [1,"x",null] at path p
// reports only p[1].
std::optional<std::vector<std::int32_t>> JsonReader::ReadIntArray(const nlohmann::json& v,
                                                                  const std::string& path) {
    if (!v.is_array()) {
        Problem(path, "an array of integers", v);
        return std::nullopt;
    }
    std::vector<std::int32_t> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto e = AsInt32(v[i]);
        if (!e) {
            Problem(path + "[" + std::to_string(i) + "]", "a 32-bit integer", v[i]);
            return std::nullopt;
        }
        out.push_back(*e);
    }
    return out;
}

std::optional<std::vector<std::string>> JsonReader::ReadStringArray(const nlohmann::json& v,
                                                                    const std::string& path) {
    if (!v.is_array()) {
        Problem(path, "an array of strings", v);
        return std::nullopt;
    }
    std::vector<std::string> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) {
            Problem(path + "[" + std::to_string(i) + "]", "a string", v[i]);
            return std::nullopt;
        }
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

// An empty array in the input is a valid result and replaces `def`.
std::vector<std::int32_t> JsonReader::IntArray(std::string_view key, std::vector<std::int32_t> def) {
    const auto* m = Member(key);
    if (!m) return def;
    auto v = ReadIntArray(*m, PathOf(key));
    return v ? std::move(*v) : std::move(def);
}

std::vector<std::string> JsonReader::StringArray(std::string_view key, std::vector<std::string> def) {
    const auto* m = Member(key);
    if (!m) return def;
    auto v = ReadStringArray(*m, PathOf(key));
    return v ? std::move(*v) : std::move(def);
}

// Looks at value_ directly, because Member would report an array root as not being an object.
std::vector<std::int32_t> JsonReader::AsIntArray(std::vector<std::int32_t> def) {
    if (!value_) return def;
    auto v = ReadIntArray(*value_, where_);
    return v ? std::move(*v) : std::move(def);
}

std::vector<std::string> JsonReader::AsStringArray(std::vector<std::string> def) {
    if (!value_) return def;
    auto v = ReadStringArray(*value_, where_);
    return v ? std::move(*v) : std::move(def);
}

// An ill-typed member is reported once and then treated as null, so reads from the child add no
// further problems.
JsonReader JsonReader::Object(std::string_view key) {
    const auto* m = Member(key);
    if (m && !m->is_object()) {
        Problem(PathOf(key), "an object", *m);
        m = nullptr;
    }
    return JsonReader(m, PathOf(key), problems_);
}

// Each path keeps the element's place in the input: [{}, 5, {}] gives two readers, ending in [0]
// and [2], and a problem for [1].
std::vector<JsonReader> JsonReader::Objects(std::string_view key) {
    std::vector<JsonReader> out;
    const auto* m = Member(key);
    if (!m) return out;
    const std::string path = PathOf(key);
    if (!m->is_array()) {
        Problem(path, "an array of objects", *m);
        return out;
    }
    for (std::size_t i = 0; i < m->size(); ++i) {
        const std::string itemPath = path + "[" + std::to_string(i) + "]";
        const auto& e = (*m)[i];
        if (e.is_object())
            out.push_back(JsonReader(&e, itemPath, problems_));
        else
            Problem(itemPath, "an object", e);
    }
    return out;
}

}  // namespace engine
