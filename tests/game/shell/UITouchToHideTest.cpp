/*
 * Checks an overlay that deactivates itself when touched, either by a tap at any point or, with
 * byGraphic set, by one on its own image. Build puts a centred 400 by 400 overlay on a canvas and
 * counts onTouch; the tests tap and compare.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/panels/UITouchToHide.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::Vector2;

class UITouchToHideTest : public fifteen::testing::InputFixture {
protected:
    UITouchToHide* Build(bool byGraphic) {
        UITouchToHide* overlay = nullptr;
        LoadScene([&](engine::Scene&) {
            auto* canvas = engine::Canvas::Create("Canvas");
            auto* rect = engine::RectTransform::Create("Hint", canvas);
            rect->SetSizeDelta({400, 400});  // centred
            rect->gameObject()->AddComponent<engine::Image>();
            overlay = rect->gameObject()->AddComponent<UITouchToHide>();
            overlay->byGraphic = byGraphic;
            overlay->onTouch.Add([this] { ++touched; });
        });
        Step();
        return overlay;
    }
    int touched = 0;
};

TEST_F(UITouchToHideTest, AnyTapAnywhereDismissesOnce) {
    auto* overlay = Build(false);
    Tap({10, 10});
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    // The overlay is inactive by now, so this tap must leave the count at 1.
    Tap({10, 10});
    EXPECT_EQ(touched, 1);
}

TEST_F(UITouchToHideTest, ByGraphicOnlyAPressOnItDismisses) {
    auto* overlay = Build(true);
    Tap({10, 10});
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(touched, 0);
    // Brings the layout up to date before the overlay's screen position is read for the tap.
    engine::Canvas::ForceUpdateCanvases();
    Tap(overlay->GetComponent<engine::RectTransform>()->screenPosition());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(touched, 1);
}

}  // namespace
