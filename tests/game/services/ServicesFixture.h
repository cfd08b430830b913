/*
 * Builds the simulated app in which the service tests run and takes it down again. A test sets the
 * scenario and server values, calls StartServices, lets time pass with Step or Run and then reads
 * the log, the journal or the services. Time moves by fixed frames, so an answer with latency
 * arrives only while frames are being run. The database, clock, journal and secrets are reached
 * through static calls, so what SetUp installs must be undone in TearDown for the next test to
 * start afresh.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "game/core/ServiceHooks.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/ServiceSettings.h"
#include "platform/Clock.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/RemoteConfig.h"
#include "platform/Scenario.h"
#include "platform/Secrets.h"

namespace fifteen::testing {

// A fresh engine and an in-memory player database per test; Restart() begins a new run of the app on
// the same database. Frames are followed by a device pump, as the frame driver does.
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        // The C library's local time follows TZ once tzset has run, so local dates do not depend
        // on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Log::SetConsoleMinLevel(engine::LogLevel::Error);
        // The capture starts before the engine is made and ends after it is gone, so messages from
        // both its start and its end are caught.
        log_ = std::make_unique<engine::LogCapture>();
        platform::Journal::Clear();
        platform::Secrets::Clear();
        platform::Clock::Set(Date(2026, 3, 10, 12));
        // The database is in place before the engine is built, and TearDown closes it after the
        // engine has been destroyed.
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        engine_ = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        ServiceHooks::Reset();
        engine_.reset();
        engine::SceneTable::Clear();
        engine::Database::CloseCurrent();
        platform::Clock::Set(std::nullopt);
        platform::Secrets::Clear();
        log_.reset();
    }

    static std::chrono::system_clock::time_point Date(int y, unsigned m, unsigned d, int hour = 12) {
        using namespace std::chrono;
        // The hour is counted from midnight UTC; Date(2026, 3, 10) is noon of that day.
        return sys_days{year{y} / month{m} / day{d}} + hours{hour};
    }

    static ServiceSettings Settings() {
        ServiceSettings s;
        s.appIdentifier = "com.example.fifteen";
        s.appVersion = "1.2.0";
        s.maxInterstitialUnit = "secret-max-inter-7f3a";
        s.maxRewardedUnit = "secret-max-reward-91bc";
        s.maxBannerUnit = "secret-max-banner-22de";
        s.attributionDevKey = "secret-dev-key-55aa";
        s.testDeviceIds = {"SIMULATOR", "secret-test-device-0042"};
        s.admobInterstitialUnit = "secret-admob-inter-image-11aa";
        s.admobInterstitialNormalUnit = "secret-admob-inter-12bb";
        s.admobRewardedUnit = "secret-admob-reward-13cc";
        s.admobBannerUnit = "secret-admob-banner-14dd";
        s.remoteUnitDefaults["MAX_MREC_AD_UNIT_ID"] = "secret-max-mrec-31f0";
        s.remoteUnitDefaults["OPEN_AD_UNIT_ID"] = "secret-admob-open-15ee";
        s.remoteUnitDefaults["NATIVE_AD_UNIT_ID"] = "secret-admob-native-16ff";
        s.remoteUnitDefaults["BANNER_NATIVE_AD_UNIT_ID"] = "secret-plugin-native-1700";
        s.remoteUnitDefaults["BANNER_AD_UNIT_ID_COLLAPSIBLE"] = "secret-admob-collapsible-1811";
        // This comes last, when the unit ids above have been filled in.
        s.RegisterSecrets();
        return s;
    }

    // The services object as the start-up hook makes it; the ads start at their first frame.
    engine::GameObject* StartServices(const ServiceSettings& settings = Settings()) {
        services_ = engine::Ref<engine::GameObject>(Bootstrapper3rd::Execute(settings));
        return services_.get();
    }

    // Ends this run of the app and begins the next on the same database.
    void Restart() {
        ServiceHooks::Reset();
        // The old engine is destroyed before the new one is built; assigning over it would have
        // both alive for a moment. The journal is cleared but the log is not, so a test that looks
        // for lines of the new run calls log().Clear() itself.
        engine_.reset();
        engine::SceneTable::Clear();
        platform::Journal::Clear();
        engine_ = std::make_unique<engine::Engine>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_->Frame(kFrame);
            platform::Pump();
        }
    }
    // Adding 0.5 rounds to the nearest frame, since the division may fall just short of a whole
    // number: 0.3 s gives 18 frames and not 17.
    void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    platform::Scenario& scenario() { return platform::Scenario::Current(); }
    engine::LogCapture& log() { return *log_; }
    engine::Engine& engine() { return *engine_; }

    static std::string Dump(const engine::LogCapture& log) {
        std::string all;
        for (const auto& e : log.entries()) all += e.text + "\n";
        return all;
    }

private:
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Ref<engine::GameObject> services_;
};

}  // namespace fifteen::testing
