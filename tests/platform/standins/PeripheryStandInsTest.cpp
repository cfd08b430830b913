/*
 * Checks the simulated device, clock and review service, partly driven by JSON applied to the
 * current Scenario. Frames advances time by stepping the engine and pumping the platform in turn;
 * the tests then read device state, review results, log warnings or journal entries. Clock
 * overrides and the journal are shared state, so the fixture clears the journal at the start and
 * removes the overrides at the end.
 */
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/ReviewService.h"
#include "platform/Scenario.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {
namespace {

class PeripheryStandInsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Journal::Clear();
    }
    void TearDown() override {
        platform::Clock::Set(std::nullopt);
        platform::Clock::SetZoneOffset(std::nullopt);
        EngineFixture::TearDown();
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.4 s gives 24.5, cut to 24. Plain truncation
        // could drop a frame when the product falls just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Step();
            platform::Pump();
        }
    }
};

TEST_F(PeripheryStandInsTest, TheScenarioScriptsTheNetworkTheVersionAndTheClock) {
    auto& s = platform::Scenario::Current();
    // The timeline is listed out of order, 6 s before 3 s, and must still play by time. The 0 in
    // failing_sends makes the whole list be refused, not just that element.
    s.Apply(nlohmann::json::parse(R"({
        "device": {"network_timeline": [{"at": 6, "reachability": "ViaCarrierData"},
                                        {"at": 3, "reachability": "NotReachable"}]},
        "app": {"version": "1.2"},
        "intents": {"failing_actions": ["android.settings.WIFI_SETTINGS"]},
        "notifications": {"permission": "denied_for_good", "pending_frames": 2, "failing_sends": [3, 0]},
        "review": {"request": "failure", "launch_latency": 2},
        "clock": {"local": "2026-01-31T23:10:00", "zone_offset_minutes": 120}
    })"));
    EXPECT_EQ(s.app.version, "1.2");
    EXPECT_EQ(s.intents.failingActions, std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
    EXPECT_EQ(s.notifications.permission, platform::PermissionAnswer::DeniedForGood);
    EXPECT_TRUE(s.notifications.failingSends.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "notifications.failing_sends"));
    EXPECT_EQ(s.review.request, platform::ReviewOutcome::Failure);
    EXPECT_EQ(platform::Clock::FormatLocal(platform::Clock::LocalNow()), "2026-01-31T23:10:00");
    // Local 23:10 less the 120 minute offset gives 21:10.
    EXPECT_EQ(platform::Clock::FormatLocal(platform::Clock::Now()), "2026-01-31T21:10:00");

    const std::pair<double, platform::NetworkReachability> timeline[] = {
        {2.9, platform::NetworkReachability::ViaLocalArea},
        {3.2, platform::NetworkReachability::NotReachable},
        {6.2, platform::NetworkReachability::ViaCarrierData},
    };
    double now = 0;
    for (const auto& [at, expected] : timeline) {
        // The times count from the start, so just the difference is run: 2.9, then 0.3, then 3 s.
        Frames(at - now);
        now = at;
        EXPECT_EQ(platform::Device::InternetReachability(), expected) << at;
    }
    EXPECT_TRUE(platform::Device::IsNetworkReachable());
}

TEST_F(PeripheryStandInsTest, BadEntriesAreLoggedAndSkipped) {
    auto& s = platform::Scenario::Current();
    s.Apply(nlohmann::json::parse(R"({
        "device": {"network_timeline": [{"at": 1, "reachability": "Satellite"}]},
        "clock": {"local": "31/01/2026", "zone_offset_minutes": 5000},
        "review": {"launch": "maybe"}
    })"));
    EXPECT_TRUE(s.device.networkTimeline.empty());
    EXPECT_EQ(s.review.launch, platform::ReviewOutcome::Success);
    // A warning carries the dotted path of the entry it refuses.
    for (const char* bad : {"device.network_timeline", "clock.local", "clock.zone_offset_minutes", "review.launch"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, bad)) << bad;
}

TEST_F(PeripheryStandInsTest, AReviewAnswersAfterItsLatencyAndItsInformationServesOneLaunch) {
    auto& review = platform::ReviewService::Get();
    const auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request.isDone());
    Frames(0.4);
    ASSERT_TRUE(request.isDone());
    ASSERT_TRUE(request.value().ok);
    const auto first = review.LaunchReviewFlow(request.value().info);
    // Launched again with the same information, which the first launch uses up, so this one
    // completes with false.
    const auto second = review.LaunchReviewFlow(request.value().info);
    Frames(1.1);
    ASSERT_TRUE(first.isDone() && second.isDone());
    EXPECT_TRUE(first.value());
    EXPECT_FALSE(second.value());
    // Both launches stand before either outcome, since the answers come in later frames.
    EXPECT_EQ(platform::Journal::Calls("review"),
              (std::vector<std::string>{"RequestReviewFlow", "RequestReviewFlowSucceeded", "LaunchReviewFlow",
                                        "LaunchReviewFlow", "LaunchReviewFlowSucceeded", "LaunchReviewFlowFailed"}));
}

}  // namespace
}  // namespace fifteen::testing
