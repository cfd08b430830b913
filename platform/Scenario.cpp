#include "platform/Scenario.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Reads one section; every member must be known and of its type, else it is logged and skipped.
class Section {
public:
    Section(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

    template <class T>
    using Setter = std::function<bool(const Json&, T&)>;

    void Number(const char* key, double& out, double min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            if (!v.is_number() || v.get<double>() < min) return Bad(key, "a number >= " + Text(min), v);
            out = v.get<double>();
            return true;
        };
    }
    void Float(const char* key, float& out, float min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            if (!v.is_number() || v.get<double>() < min) return Bad(key, "a number >= " + Text(min), v);
            out = v.get<float>();
            return true;
        };
    }
    void Int(const char* key, int& out, int min = 0) {
        handlers_[key] = [&out, min, this, key](const Json& v) {
            if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 1000000)
                return Bad(key, "a whole number >= " + std::to_string(min), v);
            out = v.get<int>();
            return true;
        };
    }
    void Bool(const char* key, bool& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            if (!v.is_boolean()) return Bad(key, "true or false", v);
            out = v.get<bool>();
            return true;
        };
    }
    void BoolList(const char* key, std::vector<bool>& out) {
        handlers_[key] = [&out, this, key](const Json& v) {
            if (!v.is_array()) return Bad(key, "a list of true or false", v);
            std::vector<bool> list;
            for (const auto& e : v) {
                if (!e.is_boolean()) return Bad(key, "a list of true or false", v);
                list.push_back(e.get<bool>());
            }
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
            out = std::move(list);
            return true;
        };
    }
    template <class E>
    void Enum(const char* key, E& out, std::vector<std::pair<const char*, E>> names) {
        handlers_[key] = [&out, names = std::move(names), this, key](const Json& v) {
            std::string allowed;
            for (const auto& [name, value] : names) {
                if (v.is_string() && v.get<std::string>() == name) {
                    out = value;
                    return true;
                }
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
                for (const auto& [name, value] : names)
                    if (e.is_string() && e.get<std::string>() == name) {
                        list.push_back(value);
                        found = true;
                    }
                if (!found) return Bad(key, "a list of known names", v);
            }
            out = std::move(list);
            return true;
        };
    }
    // A member that is itself an object, read by fn.
    void Object(const char* key, std::function<void(Section&)> fn) {
        handlers_[key] = [fn = std::move(fn), this, key](const Json& v) {
            if (!v.is_object()) return Bad(key, "an object", v);
            Section child(v, where_ + "." + key);
            fn(child);
            child.Run();
            return true;
        };
    }
    void Custom(const char* key, std::function<bool(const Json&)> fn) { handlers_[key] = std::move(fn); }

    void Run() {
        for (const auto& [key, v] : value_.items()) {
            const auto it = handlers_.find(key);
            if (it == handlers_.end()) {
                engine::Log::Warning("Scenario: unknown entry ", where_, ".", key, " skipped");
                continue;
            }
            it->second(v);
        }
    }

    bool Bad(const char* key, const std::string& expected, const Json& found) {
        engine::Log::Warning("Scenario: ", where_, ".", key, " should be ", expected, ", found ",
                             engine::DumpJson(found), "; skipped");
        return false;
    }

private:
    static std::string Text(double d) { return engine::Log::Concat(d); }

    const Json& value_;
    std::string where_;
    std::map<std::string, std::function<bool(const Json&)>, std::less<>> handlers_;
};

void ReadFormat(Section& s, MaxFormatScript& f) {
    s.Bool("fill", f.fill);
    s.BoolList("fills", f.fills);
    s.Number("load_latency", f.loadLatency);
    const std::vector<std::pair<const char*, ShowOutcome>> shows = {
        {"complete", ShowOutcome::Complete},
        {"display_failed", ShowOutcome::DisplayFailed},
        {"closed_early", ShowOutcome::ClosedEarly},
    };
    s.Enum("show", f.show, shows);
    s.EnumList("shows", f.shows, shows);
    s.Number("ad_seconds", f.adSeconds);
    s.Number("close_after", f.closeAfter);
    s.Enum("reward_order", f.rewardOrder,
           {{"reward_then_hidden", RewardOrder::RewardThenHidden}, {"hidden_then_reward", RewardOrder::HiddenThenReward}});
    s.Int("reward_callbacks", f.rewardCallbacks);
    s.Number("revenue", f.revenue);
    s.String("network", f.network);
}

}  // namespace

Scenario& Scenario::Current() { return engine::Engine::Get().Service<Scenario>(); }

bool Scenario::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Scenario: cannot read ", file.string(), "; the stand-ins keep their defaults");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto root = engine::ParseJson(text.str(), &error);
    if (!root || !root->is_object()) {
        engine::Log::Error("Scenario: ", file.string(), " is not a JSON object",
                           error.empty() ? std::string() : ": " + error, "; the stand-ins keep their defaults");
        return false;
    }
    Apply(*root);
    engine::Log::Info("Scenario: read ", file.string());
    return true;
}

void Scenario::Apply(const nlohmann::json& root) {
    if (!root.is_object()) {
        engine::Log::Error("Scenario: the document is not a JSON object; ignored");
        return;
    }
    Section top(root, "scenario");
    top.Object("firebase", [this](Section& s) {
        s.Enum("status", firebase.status,
               {{"Available", DependencyStatus::Available},
                {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
                {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
                {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                {"UnavailablePermission", DependencyStatus::UnavailablePermission},
                {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
                {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
                {"UnavailableOther", DependencyStatus::UnavailableOther}});
        s.Number("latency", firebase.latency);
    });
    top.Object("remote_config", [this](Section& s) {
        s.Enum("fetch", remoteConfig.fetch,
               {{"success", FetchOutcome::Success},
                {"pending", FetchOutcome::Pending},
                {"throttled", FetchOutcome::Throttled},
                {"failure", FetchOutcome::Failure},
                {"cancelled", FetchOutcome::Cancelled}});
        s.Number("fetch_latency", remoteConfig.fetchLatency);
        s.Number("activate_latency", remoteConfig.activateLatency);
        s.Number("throttle_seconds", remoteConfig.throttleSeconds);
    });
    top.Object("analytics", [this](Section& s) {
        s.StringList("failing_events", analytics.failingEvents);
        s.Bool("fail_user_properties", analytics.failUserProperties);
    });
    top.Object("attribution", [this](Section& s) {
        s.Enum("outcome", attribution.outcome,
               {{"success", ConversionOutcome::Success},
                {"failure", ConversionOutcome::Failure},
                {"none", ConversionOutcome::None}});
        s.Number("latency", attribution.latency);
        s.OptionalString("media_source", attribution.mediaSource);
        s.Bool("first_launch", attribution.firstLaunch);
        s.Int("callbacks", attribution.callbacks);
        s.OptionalString("conversion_data", attribution.rawConversionData);
        s.String("failure_message", attribution.failureMessage);
        s.String("attribution_id", attribution.attributionId);
    });
    top.Object("app_events", [this](Section& s) {
        s.Bool("initialised", appEvents.alreadyInitialised);
        s.Custom("init", [this, &s](const nlohmann::json& v) {
            if (v == "success" || v == "failure") {
                appEvents.initSucceeds = v == "success";
                return true;
            }
            return s.Bad("init", "success or failure", v);
        });
        s.Number("init_latency", appEvents.initLatency);
        s.Custom("covers", [this, &s](const nlohmann::json& v) {
            if (!v.is_array()) return s.Bad("covers", "a list of {at, seconds}", v);
            std::vector<AppEventsScript::Cover> covers;
            for (const auto& c : v) {
                if (!c.is_object() || !c.value("at", nlohmann::json()).is_number() ||
                    !c.value("seconds", nlohmann::json()).is_number() || c["at"].get<double>() < 0 ||
                    c["seconds"].get<double>() < 0) {
                    s.Bad("covers", "{at, seconds} with numbers >= 0", c);
                    continue;
                }
                covers.push_back({c["at"].get<double>(), c["seconds"].get<double>()});
            }
            appEvents.covers = std::move(covers);
            return true;
        });
    });
    top.Object("max", [this](Section& s) {
        s.Number("init_latency", max.initLatency);
        s.Float("density", max.density, 0.1f);
        s.Bool("pause_app", max.pauseApp);
        s.Enum("pause_order", max.pauseOrder,
               {{"pause_then_displayed", PauseOrder::PauseThenDisplayed},
                {"displayed_then_pause", PauseOrder::DisplayedThenPause}});
        s.Enum("resume_order", max.resumeOrder,
               {{"hidden_then_resume", ResumeOrder::HiddenThenResume},
                {"resume_then_hidden", ResumeOrder::ResumeThenHidden}});
        s.Object("interstitial", [this](Section& f) { ReadFormat(f, max.interstitial); });
        s.Object("rewarded", [this](Section& f) { ReadFormat(f, max.rewarded); });
        s.Object("banner", [this](Section& f) { ReadFormat(f, max.banner); });
        s.Object("mrec", [this](Section& f) { ReadFormat(f, max.mrec); });
    });
    top.Object("device", [this](Section& s) { s.Bool("network", device.networkReachable); });
    top.Run();
}

}  // namespace platform
