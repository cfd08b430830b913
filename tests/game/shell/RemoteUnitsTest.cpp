/*
 * Runs one test over a table of ad units, each left empty both remotely and in the settings'
 * defaults. A row names the key, the switches its format needs, the warnings to look for, how to
 * ask for the format and what must happen instead. The shared body sets the remote values, starts
 * the services, uses the format and then searches the journal of SDK calls. Some formats fall back
 * to a unit of the build, while others stay off and make no request.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/services/AdsManager.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"
#include "platform/Journal.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

// An ad unit that the remote configuration leaves empty, with no default in the settings either.
struct EmptyUnit {
    const char* key;
    nlohmann::json remote;  // switches the format needs on
    // Each of these must be found in the log as a warning; a format used in two places has one for
    // each.
    std::vector<const char*> warnings;
    // Asks for the format as the game does.
    std::function<void()> use;
    // What the format does instead: keeps the settings unit, or makes no request at all.
    std::function<void(const ServiceSettings&)> expect;
};

// GoogleTest finds this by name and prints the key for a failing row instead of the raw bytes of
// the struct.
void PrintTo(const EmptyUnit& row, std::ostream* os) {
    *os << row.key;
}

int Count(const char* source, const char* call) {
    return platform::Journal::Count(source, call);
}

const EmptyUnit kEmptyUnits[] = {
    {"INTER_IMAGE_AD_UNIT_ID",
     {},
     {"INTER_IMAGE_AD_UNIT_ID is empty; the interstitial keeps the unit of the build"},
     [] { AdmobManager::Instance()->ShowInterstitial(nullptr, "prime"); },
     [](const ServiceSettings& s) {
         // Two checks are needed: the unit is the one from the settings, and a load was really
         // made with it.
         EXPECT_EQ(AdmobManager::Instance()->InterstitialAdUnitId, s.admobInterstitialUnit);
         EXPECT_GT(Count("admob", "Load INTERSTITIAL"), 0);
     }},
    {"BANNER_AD_UNIT_ID_COLLAPSIBLE",
     {{"collapsible_ad_on_off", true}},
     {"BANNER_AD_UNIT_ID_COLLAPSIBLE is empty; the banner keeps the unit of the build"},
     [] { AdmobManager::Instance()->ShowBanner(); },
     [](const ServiceSettings&) { EXPECT_GT(Count("admob", "CreateBannerView"), 0); }},
    {"OPEN_AD_UNIT_ID",
     {},
     {"OPEN_AD_UNIT_ID is empty; app-open ads are off"},
     [] {},
     [](const ServiceSettings&) { EXPECT_EQ(Count("admob", "Load APP_OPEN"), 0); }},
    {"NATIVE_AD_UNIT_ID",
     {},
     {"NativeAdsUI: NATIVE_AD_UNIT_ID is empty; native ads are off",
      "NativeAdsBillboard: NATIVE_AD_UNIT_ID is empty; native ads are off"},
     [] {
         // Both templates are built because each checks the unit for itself and gives its own
         // warning.
         NativeAdsTemplates::BuildPanel(engine::Canvas::Create("Canvas"));
         NativeAdsTemplates::BuildBillboard(nullptr, {0, 2, 10});
     },
     [](const ServiceSettings&) { EXPECT_EQ(Count("admob", "AdLoader.LoadAd"), 0); }},
    {"BANNER_NATIVE_AD_UNIT_ID",
     {},
     {"BANNER_NATIVE_AD_UNIT_ID is empty; the native banner is off", "Ads will not be loaded"},
     [] { MrecBannerController::I()->ShowSmallBanner(); },
     [](const ServiceSettings&) {
         // Looks for the names anywhere inside the recorded call, so a longer call text that
         // contains them is caught too.
         for (const auto* e : platform::Journal::Find("android")) {
             EXPECT_EQ(e->call.find("loadNativeAd"), std::string::npos) << e->call;
             EXPECT_EQ(e->call.find("preloadAd"), std::string::npos) << e->call;
         }
     }},
    {"MAX_MREC_AD_UNIT_ID",
     {},
     {"no ad unit for the medium rectangle; the format is off"},
     [] { MrecBannerController::I()->ShowBanner(); },
     [](const ServiceSettings&) { EXPECT_EQ(Count("max", "CreateMRec"), 0); }},
};

class RemoteUnitsTest : public ServicesFixture, public ::testing::WithParamInterface<EmptyUnit> {};

TEST_P(RemoteUnitsTest, AnEmptyUnitNeverReachesAnSdk) {
    const EmptyUnit& row = GetParam();
    scenario().android.android = true;
    // A row written with {} holds a JSON null, which is replaced by an empty object before the key
    // is added.
    nlohmann::json remote = row.remote.is_object() ? row.remote : nlohmann::json::object();
    remote[row.key] = "";
    // Set before StartServices(), so the services already find the empty value when they start.
    platform::RemoteConfig::Get().SetServerValues(remote);
    ServiceSettings settings = Settings();
    // The default is emptied as well; otherwise it could stand in for the remote value and the row
    // would test nothing.
    settings.remoteUnitDefaults[row.key] = "";
    StartServices(settings);
    Run(2);
    row.use();
    // The longer run leaves time for late or repeated requests to reach the journal before it is
    // searched.
    Run(12);
    for (const char* warning : row.warnings)
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, warning)) << warning << "\n" << Dump(log());
    // Gets the same settings the services were started with, so a row can compare against the
    // build's unit.
    row.expect(settings);
    // Nothing anywhere was handed an empty unit (the journal masks the units it was given).
    for (const char* source : {"admob", "max"}) {
        for (const auto* e : platform::Journal::Find(source)) {
            // Calls that carry no unit are passed over.
            if (e->detail.contains("unit")) {
                EXPECT_NE(e->detail["unit"], "") << source << " " << e->call;
            }
        }
    }
    for (const auto* e : platform::Journal::Find("android")) {
        // Android calls record their arguments as a plain list, so an empty string in any position
        // fails.
        if (!e->detail.contains("args")) continue;
        for (const auto& arg : e->detail["args"]) {
            EXPECT_NE(arg, "") << e->call;
        }
    }
}

// The key becomes the test's name. GoogleTest needs such names to be unique and made of letters,
// digits and underscores, so a new row's key must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, RemoteUnitsTest, ::testing::ValuesIn(kEmptyUnits),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace fifteen::testing
