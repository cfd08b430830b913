/*
 * Tests the small helpers shared by the games: log prefixes, clock text, level counters, name
 * making, shuffling, cloning, gizmo circles, timed runs and the object kept by round. The pure
 * helpers are called directly with tables of edge cases. The timed runs and scene helpers need a
 * loaded scene, and the runs move on only as the test steps frames. Stored counters and the
 * current round are set just before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "engine/data/Prefs.h"
#include "game/core/ActiveGameObjectOnRound.h"
#include "game/core/Log.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/Extension.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/Run.h"
#include "game/core/utils/UtilGame.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;

class UtilitiesTest : public CoreFixture {};

TEST_F(UtilitiesTest, GameLogPrefixesEachLevel) {
    Log::Info("Init Game");
    Log::Warning("low");
    Log::Error("bad ", 3);
    // A call without arguments still writes its prefix, which the last check reads from the newest
    // entry.
    Log::Info();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Info : Init Game"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Warning : low"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Error : bad 3"));
    EXPECT_EQ(log().entries().back().text, "Info : ");
}

TEST_F(UtilitiesTest, TheClockShowsSecondsAndHundredths) {
    // Hundredths are not padded, so 9.05 shows as 9:5 and 45 as 45:0. Zero and negative times
    // share the fixed text 00:00.
    const std::pair<float, const char*> cases[] = {
        {45.f, "45:0"}, {44.98f, "44:98"}, {9.05f, "9:5"}, {0.5f, "0:50"}, {0.f, "00:00"}, {-0.3f, "00:00"}};
    for (auto [remaining, shown] : cases) EXPECT_EQ(ClockText::SecondsAndHundredths(remaining), shown) << remaining;
}

TEST_F(UtilitiesTest, LevelRecordsPickByTheStoredCounter) {
    struct Case {
        int stored, records, index;
    };
    // The index is the counter modulo the number of records, brought back above zero: 4 of 3 gives
    // 1, and -7 of 3 leaves -1, which becomes 2. With no records there is nothing to pick and the
    // result is -1.
    const Case cases[] = {{0, 3, 0}, {4, 3, 1}, {-1, 3, 2}, {-7, 3, 2}, {5, 1, 0}, {2, 0, -1}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt("LEVEL_GAME_T", c.stored);
        EXPECT_EQ(LevelRecords::Index("LEVEL_GAME_T", c.records), c.index) << c.stored << " of " << c.records;
    }
    // Four of the cases hold a counter outside their records, yet one error is logged in total, so
    // folding a counter back into range is not itself an error.
    EXPECT_EQ(errorCount(), 1);

    engine::Prefs::SetInt("LEVEL_GAME_T", 1);
    LevelRecords::CountWin("LEVEL_GAME_T");
    EXPECT_EQ(engine::Prefs::GetInt("LEVEL_GAME_T"), 2);
    // A win at the largest int must leave the counter where it is, since adding one would
    // overflow.
    engine::Prefs::SetInt("LEVEL_GAME_T", std::numeric_limits<int>::max());
    LevelRecords::CountWin("LEVEL_GAME_T");
    EXPECT_EQ(engine::Prefs::GetInt("LEVEL_GAME_T"), std::numeric_limits<int>::max());
}

TEST_F(UtilitiesTest, GenerateNameCountsSyllables) {
    // A fixed seed gives the same names on every run, so a failure can be repeated.
    engine::Random::InitState(7);
    for (int len : {1, 2, 5, 6}) {
        const std::string name = UtilGame::GenerateName(len);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        int vowelsRuns = 0;  // each syllable ends in one vowel group
        for (std::size_t i = 0; i < name.size(); ++i) {
            const bool vowel = std::string("aeiouy").find(name[i]) != std::string::npos;
            const bool nextVowel = i + 1 < name.size() && std::string("aeiouy").find(name[i + 1]) != std::string::npos;
            // A vowel counts only when no vowel follows it, so a pair such as "ea" is one group.
            // The capital first letter is not in the lower-case list and does not count.
            vowelsRuns += vowel && !nextVowel;
        }
        // Beyond length 2 the syllables are half the length rounded up: 5 gives 3, and 6 gives 3
        // as well.
        EXPECT_EQ(vowelsRuns, len <= 2 ? 1 : (len + 1) / 2) << name;
    }
}

TEST_F(UtilitiesTest, ShuffleKeepsTheItems) {
    std::vector<int> none, one{4}, many{1, 2, 3, 4, 5, 6, 7, 8};
    Extension::Shuffle(none);
    Extension::Shuffle(one);
    Extension::Shuffle(many);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{4});
    // Sorting takes the random order out of the check, so only a lost, doubled or changed item can
    // fail it.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UtilitiesTest, ClonePrefabsMakesHiddenChildrenInOrder) {
    LoadScene([](engine::Scene& s) {
        engine::GameObject::Create("Parent", s);
        engine::GameObject::Create("Cell", s);
    });
    auto* parent = engine::SceneManager::GetActiveScene()->GetRootGameObjects()[0];
    auto* cell = engine::SceneManager::GetActiveScene()->GetRootGameObjects()[1];
    EXPECT_TRUE(Extension::ClonePrefabs(parent->transform(), *cell, 0, true).empty());
    const auto clones = Extension::ClonePrefabs(parent->transform(), *cell, 3, true);
    ASSERT_EQ(clones.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Child order and list order agree, so one index serves for both. Finding the first clone
        // at child 0 also shows that the earlier call for zero clones added nothing.
        EXPECT_EQ(parent->transform()->GetChild(i)->gameObject(), clones[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(clones[static_cast<std::size_t>(i)]->activeSelf());
    }
}

TEST_F(UtilitiesTest, GizmoCircleLeavesTheLastSegmentOpen) {
    // With centre (1, 2, 3) and radius 2 the circle starts at x = 1 + 2 = 3, y = 2. A hundred even
    // points on it lie about 0.126 apart, so one missing segment leaves a gap wider than 0.1.
    const auto segments = Extension::DrawGizmosCircle({1, 2, 3}, 2.f);
    ASSERT_EQ(segments.size(), 99u);
    EXPECT_NEAR(segments.front().first.x, 3.f, 1e-5f);
    EXPECT_NEAR(segments.front().first.y, 2.f, 1e-5f);
    EXPECT_GT(glm::distance(segments.back().second, segments.front().first), 0.1f);
}

TEST_F(UtilitiesTest, RunAfterSurvivesSceneLoadsAndAnAbortedOneNeverRuns) {
    LoadScene([](engine::Scene&) {});
    int ran = 0, aborted = 0;
    auto run = Run::After(0.5f, [&] { ++ran; });
    auto stopped = Run::After(0.5f, [&] { ++aborted; });
    // Aborted before the scene changes and well before its 0.5 s are up, so its action must not
    // run later.
    stopped->Abort();
    LoadScene([](engine::Scene&) {});
    StepSeconds(0.4);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(aborted, 0);
    // isDone is true for the run that finished and for the aborted one, so it does not tell
    // whether the action ran.
    EXPECT_TRUE(run->isDone);
    EXPECT_TRUE(stopped->isDone);
}

TEST_F(UtilitiesTest, RunLoopsStopOnAbortAndChainWhenDone) {
    LoadScene([](engine::Scene&) {});
    int frames = 0, ticks = 0, after = 0;
    std::vector<float> fractions;
    auto each = Run::EachFrame([&] { ++frames; });
    // The first number is the wait before the first tick and the second the gap between ticks. The
    // fifth tick would fall at 1.1 s, after the abort.
    auto every = Run::Every(0.1f, 0.25f, [&] { ++ticks; });
    auto lerp = Run::Lerp(0.5f, [&](float f) { fractions.push_back(f); });
    lerp->ExecuteWhenDone([&] { ++after; });
    SimpleEvent fired;
    int delegated = 0;
    Run::OnDelegate(fired, [&] { ++delegated; });
    StepSeconds(1.0);
    each->Abort();
    every->Abort();
    // The counts are taken two frames after the aborts, and another second must then leave them
    // unchanged.
    Step(2);
    const int framesSeen = frames, ticksSeen = ticks;
    StepSeconds(1.0);
    EXPECT_EQ(frames, framesSeen);
    EXPECT_EQ(ticks, ticksSeen);
    EXPECT_EQ(ticks, 4);  // 0.1, 0.35, 0.6, 0.85
    // Exact comparison is meant: the first call gets 0 and the last gets 1, even when the frames
    // do not divide the duration evenly.
    EXPECT_EQ(fractions.front(), 0.f);
    EXPECT_EQ(fractions.back(), 1.f);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(delegated, 0);
    // The delegated action stayed at zero through two seconds of frames, so it is the event that
    // starts it and not time.
    fired.Run();
    Step();
    EXPECT_EQ(delegated, 1);
}

TEST_F(UtilitiesTest, ActiveGameObjectOnRoundKeepsTheObjectByLevelIndex) {
    struct Case {
        int index, compare;
        bool isEqual, kept;
    };
    // The object stays when the result of comparing index with compare matches isEqual. So 2
    // against 0 with isEqual false keeps it, and 0 against 0 with isEqual false does not.
    for (const Case c : {Case{0, 0, true, true}, Case{1, 0, true, false}, Case{0, 0, false, false}, Case{2, 0, false, true}}) {
        Static::CurrentRound = c.index;
        engine::GameObject* go = nullptr;
        LoadScene([&](engine::Scene& s) {
            go = engine::GameObject::Create("Kept", s);
            auto* keep = go->AddComponent<ActiveGameObjectOnRound>();
            keep->_roundCompare = c.compare;
            keep->_isEqual = c.isEqual;
        });
        Step();
        EXPECT_EQ(go->activeSelf(), c.kept) << c.index << " " << c.compare << " " << c.isEqual;
    }
}

}  // namespace
