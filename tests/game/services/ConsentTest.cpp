/*
 * Tests the path from the consent question to the start of the ad SDKs: the consent update, the
 * form if one is required, then MAX, AdMob and the first app-open ad. The scenario decides how the
 * update and the form turn out, so it is set before StartServices. The journal shows what started
 * and in which order. The time scale shows whether the game is held, which it is while a required
 * form waits for its answer.
 */
#include "engine/ui/Button.h"
#include "game/services/AdsManager.h"
#include "game/services/consent/ButtonPrivacyOption.h"
#include "game/services/consent/ButtonPrivacyOptionChecker.h"
#include "game/services/consent/GoogleMobileAdsController.h"
#include "platform/Ump.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using Mirq::GoogleMobileAds::GoogleMobileAdsConsentController;
using Mirq::GoogleMobileAds::GoogleMobileAdsController;

class ConsentTest : public ServicesFixture {
protected:
    void TearDown() override {
        // The time scale is global and one test ends with it at 0, which would freeze the next
        // test.
        engine::Time::SetTimeScale(1);
        ServicesFixture::TearDown();
    }

    // The calls that start consent and the ads, in the order they were made.
    static std::vector<std::string> StartOrder() {
        std::vector<std::string> out;
        // Walks the journal in call order and keeps repeats, so a second start of an SDK would
        // appear as an extra element in the comparison.
        for (const auto& e : platform::Journal::Entries()) {
            const std::string what = e.source + " " + e.call;
            for (const char* wanted : {"ump Update", "ump FormShown CONSENT", "max InitializeSdk",
                                       "admob Initialize", "admob Load APP_OPEN"})
                if (what == wanted) out.push_back(what);
        }
        return out;
    }
    static int Starts(const char* source, const char* call) { return platform::Journal::Count(source, call); }
};

TEST_F(ConsentTest, AFormThatIsRequiredHoldsGameTimeUntilItIsAnsweredThenTheAdsStartInOrder) {
    scenario().ump.formRequired = true;
    scenario().ump.formSeconds = 4;
    StartServices();
    // One frame is enough for the hold to begin.
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The form takes 4 s. It is still open after 3 s, and the next 2 s take it past the answer.
    Run(3);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(platform::Ump::Get().form().has_value());
    Run(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Leaves time for the SDKs to start one after another before the order is read.
    Run(2);
    EXPECT_EQ(StartOrder(),
              (std::vector<std::string>{"ump Update", "ump FormShown CONSENT", "max InitializeSdk",
                                        "admob Initialize", "admob Load APP_OPEN"}));
    EXPECT_TRUE(log().Contains("Google Mobile Ads consent updated: Obtained"));
}

TEST_F(ConsentTest, WithoutConsentNoAdSdkStartsButGameTimeComesBackAndInterstitialsCompleteAtOnce) {
    struct Case {
        const char* name;
        platform::UmpUpdate update;
        bool formError;
        bool allows;
    };
    // Three roads to the same result: the update fails, the form fails, or the player's answer
    // does not allow ads. The first two keep an allowing answer, so the failure alone must hold
    // the ads back.
    for (const Case& c : {Case{"update fails", platform::UmpUpdate::Error, false, true},
                          Case{"form fails", platform::UmpUpdate::Success, true, true},
                          Case{"answer refuses", platform::UmpUpdate::Success, false, false}}) {
        Restart();
        scenario().ump.update = c.update;
        scenario().ump.formRequired = true;
        scenario().ump.formError = c.formError;
        scenario().ump.answerAllowsAds = c.allows;
        StartServices();
        Run(5);
        EXPECT_EQ(engine::Time::timeScale(), 1) << c.name;
        EXPECT_EQ(Starts("max", "InitializeSdk"), 0) << c.name;
        EXPECT_EQ(Starts("admob", "Initialize"), 0) << c.name;
        EXPECT_TRUE(log().Contains("consent does not allow ad requests")) << c.name;
        AdsManager& ads = *AdsManager::Instance();
        ads.SetIsCanShowInterAds(true);
        int done = 0;
        ads.ShowInterstitial([&done] { ++done; }, "PanelWin_ClaimDefault");
        // Checked without a Run in between: the callback has to come from within ShowInterstitial,
        // or game flow waiting on it would stall.
        EXPECT_EQ(done, 1) << c.name;
    }
}

TEST_F(ConsentTest, StoredConsentStartsTheAdsAtOnceAndTheLaterAnswerStartsNothingMore) {
    // Must precede StartServices, so the stored answer is there when the controller first looks.
    platform::Ump::Get().SetStored(platform::ConsentStatus::Obtained, true);
    scenario().ump.updateLatency = 3;
    StartServices();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Starts("max", "InitializeSdk"), 1);
    EXPECT_EQ(Starts("admob", "Initialize"), 1);
    // Outlasts the 3 s update. Its result arrives after the ads have started, and the counts must
    // stay at one.
    Run(5);
    EXPECT_EQ(Starts("ump", "Update"), 1);
    EXPECT_EQ(Starts("max", "InitializeSdk"), 1);
    EXPECT_EQ(Starts("admob", "Initialize"), 1);
}

TEST_F(ConsentTest, TheFallbackGivesTimeBackOnceAndALaterAnswerDoesNotUndoAHoldMadeMeanwhile) {
    scenario().ump.formRequired = true;
    scenario().ump.formSeconds = 40;
    StartServices();
    // The form stays open for 40 s, longer than the fallback waits. The fallback falls between the
    // checks at 29 s and 30.5 s and gives back time but starts no ads.
    Run(29);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Run(1.5);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Starts("max", "InitializeSdk"), 0);
    // Something else (the offline panel) holds the game now.
    engine::Time::SetTimeScale(0);
    // Now 42.5 s, past the answer at 40 s. The ads start, but the time scale stays 0 because the
    // hold now belongs to something else.
    Run(12);
    EXPECT_EQ(Starts("max", "InitializeSdk"), 1);
    EXPECT_EQ(Starts("admob", "Initialize"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ConsentTest, AnAdmobStartWithNoStatusCanBeAskedAgainWithoutStartingMaxTwice) {
    scenario().admob.initStatus = false;
    StartServices();
    Run(2);
    GoogleMobileAdsController& controller = *GoogleMobileAdsController::Instance();
    // An empty optional, not false: with no status reported, the controller is free to try again.
    EXPECT_FALSE(controller.IsInitialized().has_value());
    EXPECT_TRUE(log().Contains("Google Mobile Ads initialization failed."));
    scenario().admob.initStatus = true;
    controller.InitializeGoogleMobileAds();
    Run(1);
    EXPECT_EQ(controller.IsInitialized(), std::optional<bool>(true));
    // AdMob was asked twice, while MAX had already started the first time. The app-open ad loads
    // once, after the attempt that succeeded.
    EXPECT_EQ(Starts("admob", "Initialize"), 2);
    EXPECT_EQ(Starts("max", "InitializeSdk"), 1);
    EXPECT_EQ(Starts("admob", "Load APP_OPEN"), 1);
}

TEST_F(ConsentTest, ThePrivacyButtonShowsWhenTheFormMustBeOfferedAndOpensIt) {
    for (bool required : {true, false}) {
        Restart();
        scenario().ump.privacyRequired = required;
        StartServices();
        auto* object = engine::GameObject::Create("Privacy");
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<Mirq::GoogleMobileAds::ButtonPrivacyOption>();
        auto* checker = engine::GameObject::Create("Checker")
                            ->AddComponent<Mirq::GoogleMobileAds::ButtonPrivacyOptionChecker>();
        checker->_buttonPrivacyOption = button;
        int on = 0, off = 0;
        checker->_onButtonStatusOn.Add([&on] { ++on; });
        checker->_onButtonStatusOff.Add([&off] { ++off; });
        Run(2);
        EXPECT_EQ(object->activeSelf(), required);
        // Compares zero with non-zero, so a status event that is raised more than once is
        // accepted.
        EXPECT_EQ(on > 0, required);
        EXPECT_EQ(off > 0, !required);
        // With no form to offer there is nothing to open, so the second case ends here.
        if (!required) continue;
        // Raises the click event directly, which stands for a press without simulating input.
        object->GetComponent<engine::Button>()->onClick.Raise();
        EXPECT_TRUE(platform::Ump::Get().form().has_value());
        Run(3);
        EXPECT_TRUE(log().Contains("Privacy form opened successfully."));
    }
}

}  // namespace
}  // namespace fifteen::testing
