/*
 * Turns one JSON object into checked assignments to fields, in two phases. The typed binders first
 * store a handler under each key, then Run walks the object's members and passes each value to its
 * handler. A handler checks type and range before it writes, and on a mismatch it logs through Bad
 * and leaves the field alone. Nested objects repeat the same two phases in a child section, whose
 * longer path appears in the log. Handlers keep references to the fields and a pointer to the
 * section, so both must stay in place until Run is done.
 */
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace platform {

// Reads one object of a scenario file: each member is bound to a field with its type and range; Run()
// applies the members it knows and logs the others ("Scenario: unknown entry ...") and every ill-typed
// one ("... should be ..."), which keep their current value.
class ScenarioSection {
public:
    using Json = nlohmann::json;

    // The JSON value is kept by reference and must outlive the section. The path is used only for
    // log messages.
    ScenarioSection(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

    // No time or amount in a scenario needs more; it also keeps every value finite and within a float.
    static constexpr double kMaxNumber = 1e7;
    // Lists longer than this are trimmed (logged): far more than any run uses.
    static constexpr std::size_t kMaxListEntries = 10000;

    const std::string& where() const { return where_; }

    // The key is kept as a bare pointer, so pass a literal or a text that lives until Run. Binding
    // the same key twice keeps the later handler.
    void Number(const char* key, double& out, double min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            if (!InRange(v, min)) return Bad(key, "a number from " + Text(min) + " to " + Text(kMaxNumber), v);
            out = v.get<double>();
            return true;
        };
    }
    void Float(const char* key, float& out, float min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            if (!InRange(v, min)) return Bad(key, "a number from " + Text(min) + " to " + Text(kMaxNumber), v);
            out = static_cast<float>(v.get<double>());
            return true;
        };
    }
    // Both ends are inclusive. Anything that is not a number, null included, is out of range, so
    // callers can pass a missing member as null without testing it first.
    static bool InRange(const Json& v, double min) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        return std::isfinite(d) && d >= min && d <= kMaxNumber;
    }
    // Logs and trims a list read from the file that is longer than any run needs.
    template <class List>
    void Trim(const std::string& key, List& list) {
        if (list.size() <= kMaxListEntries) return;
        engine::Log::Warning("Scenario: ", where_, ".", engine::Quote(key), " has ", list.size(),
                             " entries; kept the first ", kMaxListEntries);
        // Only shrinks, since shorter lists have already returned, but resize still needs a
        // default-constructible element type.
        list.resize(kMaxListEntries);
    }
    void Int(const char* key, int& out, int min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            // Compared as long long, so 5000000000 is refused rather than cut down to an int. A
            // number written as 3.0 is a floating-point value in JSON and is refused too.
            if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 1000000)
                return Bad(key, "a whole number >= " + std::to_string(min), v);
            out = v.get<int>();
            return true;
        };
    }
    void Bool(const char* key, bool& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            // Only a JSON boolean passes; 0, 1 and "true" are refused.
            if (!v.is_boolean()) return Bad(key, "true or false", v);
            out = v.get<bool>();
            return true;
        };
    }
    void BoolList(const char* key, std::vector<bool>& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            if (!v.is_array()) return Bad(key, "a list of true or false", v);
            // Collected aside and moved into the field once every element has passed, so a wrong
            // element refuses the whole list and the field keeps its old content. An empty list is
            // valid and clears the field. StringList and EnumList work the same way.
            std::vector<bool> list;
            for (const auto& e : v) {
                if (!e.is_boolean()) return Bad(key, "a list of true or false", v);
                list.push_back(e.get<bool>());
            }
            Trim(key, list);
            out = std::move(list);
            return true;
        };
    }
    void String(const char* key, std::string& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            if (!v.is_string()) return Bad(key, "a text", v);
            out = v.get<std::string>();
            return true;
        };
    }
    void OptionalString(const char* key, std::optional<std::string>& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            // Null is a value of its own here: it clears the field, whereas a member left out
            // never reaches the handler and changes nothing.
            if (v.is_null()) {
                out.reset();
                return true;
            }
            if (!v.is_string()) return Bad(key, "a text or null", v);
            out = v.get<std::string>();
            return true;
        };
    }
    void StringList(const char* key, std::vector<std::string>& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            if (!v.is_array()) return Bad(key, "a list of texts", v);
            std::vector<std::string> list;
            for (const auto& e : v) {
                if (!e.is_string()) return Bad(key, "a list of texts", v);
                list.push_back(e.get<std::string>());
            }
            Trim(key, list);
            out = std::move(list);
            return true;
        };
    }
    template <class E>
    void Enum(const char* key, E& out, std::vector<std::pair<const char*, E>> names) {
        // The table moves into the handler because the binder's argument is gone by the time Run
        // calls it. Its names are still bare pointers and must outlive the run. Matching is exact,
        // including case.
        handlers_[key] = [&out, names = std::move(names), this, key](const Json& v) {
            std::string allowed;
            for (const auto& [name, value] : names) {
                if (v.is_string() && v.get<std::string>() == name) {
                    out = value;
                    return true;
                }
                // The list of allowed names grows during the search and is complete only when
                // nothing matched, which is when it is needed: "Success" against success and error
                // gives "one of success, error".
                allowed += allowed.empty() ? "" : ", ";
                allowed += name;
            }
            return Bad(key, "one of " + allowed, v);
        };
    }
    template <class E>
    void EnumList(const char* key, std::vector<E>& out, std::vector<std::pair<const char*, E>> names) {
        handlers_[key] = [&out, names = std::move(names), this, key](const Json& v) {
            if (!v.is_array()) return Bad(key, "a list", v);
            std::vector<E> list;
            for (const auto& e : v) {
                bool found = false;
                // The search does not stop at a match, so names in the table must be distinct; a
                // repeated one would add its value twice.
                for (const auto& [name, value] : names)
                    if (e.is_string() && e.get<std::string>() == name) {
                        list.push_back(value);
                        found = true;
                    }
                if (!found) return Bad(key, "a list of known names", v);
            }
            Trim(key, list);
            out = std::move(list);
            return true;
        };
    }
    // A member that is itself an object, read by fn.
    void Object(const char* key, std::function<void(ScenarioSection&)> fn) {
        handlers_[key] = [fn = std::move(fn), this, key](const Json& v) {
            if (!v.is_object()) return Bad(key, "an object", v);
            // The child lives for this call only: fn should bind its members and keep no reference
            // to it. Binding must come before the child's Run, which would otherwise report each
            // member as unknown. A child of "max" under "banner" logs as "max.banner".
            ScenarioSection child(v, where_ + "." + key);
            fn(child);
            child.Run();
            return true;
        };
    }
    // For shapes the typed binders do not cover. The function must check the type itself, call Bad
    // on a mismatch and write its field only after the checks.
    void Custom(const char* key, std::function<bool(const Json&)> fn) { handlers_[key] = std::move(fn); }

    void Run() {
        // Walks the members of the file, not the handlers, so a bound key that the file lacks is
        // passed over silently. The order is that of the JSON object's keys, not of binding, so
        // handlers must not depend on one another.
        for (const auto& [key, v] : value_.items()) {
            const auto it = handlers_.find(key);
            if (it == handlers_.end()) {
                engine::Log::Warning("Scenario: unknown entry ", where_, ".", engine::Quote(key), " skipped");
                continue;
            }
            // The result is dropped: the handler has already logged a failure, and one wrong entry
            // does not stop the others.
            it->second(v);
        }
    }

    // Returns false in every case, so a handler can log and fail in one statement.
    bool Bad(const char* key, const std::string& expected, const Json& found) {
        engine::Log::Warning("Scenario: ", where_, ".", engine::Quote(key), " should be ", expected, ", found ",
                             engine::Quote(engine::DumpJson(found)), "; skipped");
        return false;
    }

private:
    static std::string Text(double d) { return engine::Log::Concat(d); }

    const Json& value_;
    std::string where_;
    // Keys are copied into the map.
    std::map<std::string, std::function<bool(const Json&)>, std::less<>> handlers_;
};

}  // namespace platform
