#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "tests/support/InputFixture.h"

namespace fifteen::testing {

// A 1080x1920 screen with input; small builders for boxes, images and buttons.
class UiFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Text::SetMeasurer(nullptr);
        engine::SpriteRegistry::ResetToBuiltins();
        InputFixture::TearDown();
    }

    // A box anchored at one point of its parent (min == max) or stretched between two.
    static engine::RectTransform* Box(const char* name, const engine::Component* parent, engine::Vector2 anchorMin,
                                      engine::Vector2 anchorMax, engine::Vector2 size, engine::Vector2 position = {0, 0},
                                      engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = engine::RectTransform::Create(name, parent);
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // A raycast-target image centred at a point of the canvas, in canvas units from the bottom-left.
    static engine::Image* ImageAt(const char* name, const engine::Component* parent, engine::Vector2 centre,
                                  engine::Vector2 size) {
        auto* rt = Box(name, parent, {0, 0}, {0, 0}, size, centre);
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    static engine::Button* ButtonAt(const char* name, const engine::Component* parent, engine::Vector2 centre,
                                    engine::Vector2 size, int* clicks) {
        auto* image = ImageAt(name, parent, centre, size);
        auto* b = image->gameObject()->AddComponent<engine::Button>();
        if (clicks) b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
    // A full-screen clear image that catches every touch.
    static engine::Image* Blocker(const char* name, const engine::Component* parent) {
        auto* rt = engine::RectTransform::Create(name, parent);
        rt->Stretch();
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->color = engine::Color::Clear();
        return image;
    }
};

}  // namespace fifteen::testing
