/*
 * Binds the ad, consent, Android and lifecycle sections of a scenario file to their script
 * structs. Each ReadScenario overload only registers handlers on the section it is given; values
 * reach the struct later, when that section runs, so the struct must still be alive then. The
 * AdMob formats share one ReadFormat, reached through nested sections that are bound and run one
 * at a time. Plain entries use the section's ready-made binders, while nested lists and the signed
 * money value check their JSON by hand. An entry left out keeps the value the struct already has.
 */
#include "platform/ScenarioReaders.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Enum and EnumList take the name table by value, so one local table serves both the fallback and
// the list, and may go out of scope before the handlers run. The format is held by reference and
// must outlive the run.
void ReadFormat(ScenarioSection& s, AdmobFormatScript& f) {
    const std::vector<std::pair<const char*, AdmobLoad>> loads = {
        {"ad", AdmobLoad::Ad}, {"error", AdmobLoad::Error}, {"neither", AdmobLoad::Neither}};
    s.Enum("load", f.load, loads);
    s.EnumList("loads", f.loads, loads);
    s.Number("load_latency", f.loadLatency);
    const std::vector<std::pair<const char*, AdmobShow>> shows = {
        {"complete", AdmobShow::Complete},
        {"closed_early", AdmobShow::ClosedEarly},
        {"failed_to_open", AdmobShow::FailedToOpen}};
    s.Enum("show", f.show, shows);
    s.EnumList("shows", f.shows, shows);
    s.Number("ad_seconds", f.adSeconds);
    s.Number("close_after", f.closeAfter);
    s.Int("rewards", f.rewards);
    // Negative micros are a faulty SDK's, kept so the game's guard can be exercised.
    s.Custom("value_micros", [&s, &f](const Json& v) {
        // The type test comes first because get would throw on a text. The limit of 10^12 micros
        // either way is a million currency units; the default of 10000 is 0.01 of one.
        if (!v.is_number_integer() || v.get<long long>() > 1'000'000'000'000LL ||
            v.get<long long>() < -1'000'000'000'000LL)
            return s.Bad("value_micros", "a whole number", v);
        f.valueMicros = v.get<std::int64_t>();
        return true;
    });
    s.String("currency", f.currency);
    s.Int("precision", f.precision);
    s.Bool("response_info", f.responseInfo);
    s.Number("stale_seconds", f.staleSeconds);
    s.Bool("collapsible", f.collapsible);
}

}  // namespace

void ReadScenario(ScenarioSection& s, AdmobScript& admob) {
    s.Bool("init_status", admob.initStatus);
    s.Number("init_latency", admob.initLatency);
    s.StringList("adapters", admob.adapters);
    s.Bool("pause_app", admob.pauseApp);
    s.Enum("resume_order", admob.resumeOrder,
           {{"hidden_then_resume", ResumeOrder::HiddenThenResume},
            {"resume_then_hidden", ResumeOrder::ResumeThenHidden}});
    s.Object("interstitial", [&admob](ScenarioSection& f) { ReadFormat(f, admob.interstitial); });
    s.Object("rewarded", [&admob](ScenarioSection& f) { ReadFormat(f, admob.rewarded); });
    s.Object("app_open", [&admob](ScenarioSection& f) { ReadFormat(f, admob.appOpen); });
    s.Object("banner", [&admob](ScenarioSection& f) { ReadFormat(f, admob.banner); });
    s.Object("native", [&admob](ScenarioSection& f) { ReadFormat(f, admob.native); });
    // The entry "native" scripts how the ad loads, this one only what the ad contains, so they are
    // separate objects in the file.
    s.Object("native_ad", [&admob](ScenarioSection& f) {
        f.String("headline", admob.nativeAd.headline);
        f.String("call_to_action", admob.nativeAd.callToAction);
        f.String("advertiser", admob.nativeAd.advertiser);
        f.Int("images", admob.nativeAd.images);
    });
    s.Bool("inspector_opens", admob.inspectorOpens);
}

void ReadScenario(ScenarioSection& s, UmpScript& ump) {
    s.Enum("update", ump.update, {{"success", UmpUpdate::Success}, {"error", UmpUpdate::Error}});
    s.Number("update_latency", ump.updateLatency);
    s.Bool("form_required", ump.formRequired);
    s.Bool("privacy_required", ump.privacyRequired);
    s.Bool("form_error", ump.formError);
    s.Bool("answer_allows_ads", ump.answerAllowsAds);
    s.Number("form_seconds", ump.formSeconds);
}

void ReadScenario(ScenarioSection& s, AndroidScript& android) {
    const std::vector<std::pair<const char*, PluginInstance>> instances = {
        {"fake", PluginInstance::Fake}, {"null", PluginInstance::Null}, {"throw", PluginInstance::Throw}};
    s.Bool("android", android.android);
    s.Enum("banner_plugin", android.bannerPlugin, instances);
    s.Enum("fullscreen_plugin", android.fullscreenPlugin, instances);
    s.Custom("banner_loads", [&s, &android](const Json& v) {
        const char* want = "a list of lists of texts";
        if (!v.is_array()) return s.Bad("banner_loads", want, v);
        // Built aside, so one wrong element at either level leaves the current loads as they were:
        // [["a"], [1]] is refused whole. The texts are not parsed as JSON here.
        std::vector<std::vector<std::string>> loads;
        for (const auto& list : v) {
            if (!list.is_array()) return s.Bad("banner_loads", want, v);
            std::vector<std::string> texts;
            for (const auto& t : list) {
                if (!t.is_string()) return s.Bad("banner_loads", want, v);
                texts.push_back(t.get<std::string>());
            }
            loads.push_back(std::move(texts));
        }
        // Limits the number of loads, not the number of messages within one load.
        s.Trim("banner_loads", loads);
        android.bannerLoads = std::move(loads);
        return true;
    });
    s.StringList("banner_events", android.bannerEvents);
    s.Number("banner_latency", android.bannerLatency);
    s.Bool("fullscreen_ready", android.fullscreenReady);
    s.Number("fullscreen_latency", android.fullscreenLatency);
    s.Number("fullscreen_seconds", android.fullscreenSeconds);
}

void ReadScenario(ScenarioSection& s, LifecycleScript& lifecycle) {
    s.Custom("background", [&s, &lifecycle](const Json& v) {
        if (!v.is_array()) return s.Bad("background", "a list of {at, seconds}", v);
        std::vector<LifecycleScript::Trip> trips;
        for (const auto& t : v) {
            // value() needs an object, hence the order of the tests. It gives null for a missing
            // member, which InRange refuses, so both members are required.
            if (!t.is_object() || !ScenarioSection::InRange(t.value("at", Json()), 0) ||
                !ScenarioSection::InRange(t.value("seconds", Json()), 0)) {
                // A wrong trip is dropped alone, unlike a wrong element in banner_loads: with {at
                // 5, seconds 10} and {at -1, seconds 3}, the first is kept and the second logged.
                s.Bad("background", "{at, seconds} with numbers >= 0", t);
                continue;
            }
            trips.push_back({t["at"].get<double>(), t["seconds"].get<double>()});
        }
        s.Trim("background", trips);
        // Replaces the earlier trips even when no entry of the new list was valid.
        lifecycle.background = std::move(trips);
        return true;
    });
}

}  // namespace platform
