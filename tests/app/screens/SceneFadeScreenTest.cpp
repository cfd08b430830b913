#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "game/core/UIAllGame.h"
#include "tests/app/screens/RunningGame.h"

namespace fifteen::testing {
namespace {

class SceneFadeScreenTest : public RunningGame {};

// On a phone without a fast GPU, a frame that uploads a scene's meshes and textures takes about half a
// second. On a clock that charges each frame so, the switch to the first level still fades the overlay
// out over its whole quarter second: the new scene is uploaded and drawn under the opaque overlay, and
// that time is not play time.
TEST_F(SceneFadeScreenTest, TheOverlayFadesOutInSmallStepsOnceTheNewSceneIsUploaded) {
    if (!Launch(180, 320)) GTEST_SKIP() << "no OpenGL context here";
    UIAllGame* overlay = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            overlay = UIAllGame::I();
            return overlay && overlay->switching();
        },
        20))
        << "the loading scene never passes to the first level";
    const int from = ActiveScene();
    engine::RenderSystem& r = renderer();
    r.drawing = true;
    constexpr double kFrameCost = 1.0 / 60.0, kUploadCost = 0.47;
    double now = 0;
    engine::FrameClock clock(now);
    struct Drawn {
        float alpha;
        bool uploaded;
    };
    std::vector<Drawn> after;  // the frames drawn once the new scene is active
    auto alpha = [&] {
        const engine::Image* image = overlay->_loadingScene.get();
        return image && image->gameObject()->activeInHierarchy() ? image->alpha() : 0.f;
    };
    for (int i = 0; i < 60 * 20 && (after.empty() || after.back().alpha > 0); ++i) {
        const std::uint64_t uploads = r.uploads();
        Frame(clock.Tick(now));
        const bool uploaded = r.uploads() != uploads;
        now += kFrameCost + (uploaded ? kUploadCost : 0);
        if (r.loadedThisFrame()) clock.SkipTo(now);
        if (ActiveScene() != from) after.push_back({alpha(), uploaded});
    }
    ASSERT_FALSE(after.empty()) << "no switch";
    ASSERT_EQ(after.back().alpha, 0.f) << "the overlay never faded out";
    int fading = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].uploaded) {
            EXPECT_EQ(after[i].alpha, 1.f) << "frame " << i << " uploaded with the overlay see-through";
        }
        if (after[i].alpha < 1.f && after[i].alpha > 0.f) ++fading;
        if (i > 0) {
            // The eased fade's steepest step at 60 frames a second is about 0.13.
            EXPECT_LE(after[i - 1].alpha - after[i].alpha, 0.15f) << "frame " << i << " jumps";
        }
    }
    EXPECT_GE(fading, 12) << "a quarter second at 60 frames a second";
}

}  // namespace
}  // namespace fifteen::testing
