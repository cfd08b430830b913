#include "engine/data/Json.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

template <class J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (error) error->clear();
    if (IsBlank(text)) return std::nullopt;
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Found(const nlohmann::json& v) {
    if (v.is_number() || v.is_boolean()) return DumpJson(v);
    return v.type_name();
}

std::optional<std::int64_t> AsInt64(const nlohmann::json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
    }
    return std::nullopt;
}

std::optional<std::int32_t> AsInt32(const nlohmann::json& v) {
    const auto i = AsInt64(v);
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*i);
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::ordered_json>(text, error);
}

std::string DumpJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonReader::JsonReader(const nlohmann::json& value, std::string where)
    : JsonReader(&value, std::move(where), std::make_shared<std::vector<std::string>>()) {
    if (!value.is_object() && !value.is_array()) {
        Problem(where_, "an object", value);
        rootReported_ = true;
    }
}

JsonReader::JsonReader(const nlohmann::json* value, std::string where,
                       std::shared_ptr<std::vector<std::string>> problems)
    : value_(value), where_(std::move(where)), problems_(std::move(problems)) {}

bool JsonReader::Has(std::string_view key) const {
    return isObject() && value_->find(key) != value_->end();
}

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

std::string JsonReader::PathOf(std::string_view key) const {
    std::string path = where_;
    path += '.';
    path += key;
    return path;
}

void JsonReader::Problem(const std::string& path, std::string_view expected, const nlohmann::json& found) {
    problems_->push_back(path + ": expected " + std::string(expected) + ", found " + Found(found));
}

bool JsonReader::Bool(std::string_view key, bool def) {
    const auto* m = Member(key);
    if (!m) return def;
    if (m->is_boolean()) return m->get<bool>();
    Problem(PathOf(key), "a boolean", *m);
    return def;
}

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

JsonReader JsonReader::Object(std::string_view key) {
    const auto* m = Member(key);
    if (m && !m->is_object()) {
        Problem(PathOf(key), "an object", *m);
        m = nullptr;
    }
    return JsonReader(m, PathOf(key), problems_);
}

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
