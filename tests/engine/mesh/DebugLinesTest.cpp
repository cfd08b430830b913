/*
 * Checks that debug lines wait in Current() in the order they were added and leave once their
 * duration is over, a line given no duration after a single step.
 */
#include <gtest/gtest.h>

#include "engine/mesh/DebugLines.h"
#include "tests/support/EngineFixture.h"

namespace {

class DebugLinesTest : public fifteen::testing::EngineFixture {};

TEST_F(DebugLinesTest, ALineLastsItsDurationAndAtLeastOneFrame) {
    LoadScene([](engine::Scene&) {});
    engine::DebugLines::Line({0, 0, 0}, {1, 0, 0}, engine::Color::Red());
    engine::DebugLines::Ray({0, 0, 0}, {0, 2, 0}, engine::Color::Green(), 0.5f);
    ASSERT_EQ(engine::DebugLines::Current().size(), 2u);
    EXPECT_EQ(engine::DebugLines::Current()[1].to, engine::Vector3(0, 2, 0));
    Step();  // drawn once, then the one-frame line goes
    ASSERT_EQ(engine::DebugLines::Current().size(), 1u);
    // Together with the step before, this passes the ray's 0.5 seconds.
    StepSeconds(0.6);
    EXPECT_TRUE(engine::DebugLines::Current().empty());
}

}  // namespace
