/*
 * Drives buttons, toggles, sliders, images, text and sprites on a simulated screen and checks both
 * their values and what they show. Taps and drags use screen points, while child positions count
 * from the parent's bottom-left corner, so the expected numbers follow from the box sizes. The
 * text measurer and the sprite registry are shared by all tests; the fixture's TearDown puts both
 * back, so a test may replace them freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class WidgetTest : public fifteen::testing::UiFixture {};

// Every character 10 px wide, lines 20 px apart, whatever the size: layouts are easy to count.
class FixedMeasurer : public TextMeasurer {
public:
    // Counts decoded characters rather than bytes, so an accented letter stored in two bytes is
    // still 10 px wide.
    float Width(std::string_view text, float, const std::string&) const override {
        return 10.f * static_cast<float>(DecodeUtf8(text).size());
    }
    float LineHeight(float, const std::string&) const override { return 20; }
};

}  // namespace

TEST_F(WidgetTest, ButtonListenersCanBeAddedAtTheStartAndRemovedAll) {
    Canvas* canvas = Canvas::Create("canvas");
    Button* button = ButtonAt("button", canvas, {540, 960}, {200, 200}, nullptr);
    std::vector<int> order;
    button->onClick.Add([&] { order.push_back(2); });
    // Added second but called first: AddFirst puts the listener ahead of the 2 that is already
    // there, while Add appends.
    button->onClick.AddFirst([&] { order.push_back(1); });
    button->onClick.Add([&] { order.push_back(3); });
    Tap({540, 960});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    button->onClick.Clear();
    Tap({540, 960});
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(WidgetTest, ButtonStatesShowAsTintOrSprite) {
    Canvas* canvas = Canvas::Create("canvas");
    Button* button = ButtonAt("button", canvas, {540, 960}, {200, 200}, nullptr);
    Image* image = button->GetComponent<Image>();
    TouchDown({540, 960});
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->tint, button->colors.pressedColor);
    TouchUp();
    EXPECT_EQ(image->tint, button->colors.normalColor);

    // The swap shows through activeSprite() and leaves the image's own sprite field alone, which
    // is what it falls back to once the button is interactable again.
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.disabledSprite = "Lock";
    button->SetInteractable(false);
    EXPECT_EQ(image->activeSprite(), "Lock");
    button->SetInteractable(true);
    EXPECT_EQ(image->activeSprite(), image->sprite);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    Canvas* canvas = Canvas::Create("canvas");
    Image* bg = ImageAt("toggle", canvas, {540, 960}, {100, 100});
    // The position is relative to the 100x100 background, so {50, 50} is its centre and the check
    // lies right under the tap point.
    Image* check = ImageAt("check", bg, {50, 50}, {60, 60});
    // Keeps the check from taking the touch, so the tap lands on the background that carries the
    // toggle.
    check->raycastTarget = false;
    auto* toggle = bg->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    // A toggle starts switched on, so the first tap turns it off and hides the check.
    Tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({540, 960});
    EXPECT_TRUE(check->enabled());
    // Turns the toggle off silently. The SetIsOn(false) after it then finds the value already
    // there, so the list still holds just the two taps.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);  // no change, no event
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, SliderKeepsItsValueInRangeAndShowsIt) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* area = Box("slider", canvas, {0, 0}, {0, 0}, {1000, 50}, {540, 960});
    // Gives the slider's area a graphic for touches to hit; the drags further down depend on it.
    area->gameObject()->AddComponent<Image>();
    auto* fill = RectTransform::Create("fill", area);
    // Stretched over the full height and 40 px wide. The slider moves the handle by its horizontal
    // anchors, which is why the test reads anchorMin().x.
    auto* handle = Box("handle", area, {0, 0}, {0, 1}, {40, 0});
    auto* slider = area->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });

    // The value stays at 0 when the range grows, so this adds nothing to the list of changes.
    slider->SetMaxValue(10);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax(), (Vector2{0.25f, 1}));
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetMaxValue(5);  // the value follows the new range
    EXPECT_FLOAT_EQ(slider->value(), 5);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2);  // half to even
    // A NaN cannot be clamped by comparison, so it is replaced by the lower end of the range, 0,
    // and logged as an error.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a number"));
    // One entry for each real change: 99 arrives as the clamped 10, and lowering the maximum
    // reports 5. Switching to whole numbers at 5 changes nothing and so adds no entry.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10, 5, 2, 0}));

    // Pressing and dragging along it sets the value; not while it is not interactable.
    slider->SetWholeNumbers(false);
    slider->SetMaxValue(1);
    // The area is 1000 px wide around x = 540, so it runs from 40 to 1040. Letting go at 790 gives
    // (790 - 40) / 1000 = 0.75.
    Drag({290, 960}, {790, 960}, 5);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    slider->SetInteractable(false);
    // On an active slider this drag would end at (200 - 40) / 1000 = 0.16.
    Drag({140, 960}, {200, 960}, 5);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
}

TEST_F(WidgetTest, ImageFillAmountStaysInRange) {
    Canvas* canvas = Canvas::Create("canvas");
    Image* image = ImageAt("bar", canvas, {540, 960}, {100, 100});
    image->type = Image::Type::Filled;
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    // Values outside 0 to 1 are clamped without a message; the one error comes from the NaN.
    EXPECT_EQ(errorCount(), 1);
}

TEST_F(WidgetTest, GroupAlphaMultipliesDownTheTree) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* panel = RectTransform::Create("panel", canvas);
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = ImageAt("image", panel, {540, 960}, {100, 100});
    image->color = {1, 0, 0, 0.8f};
    // The image's own alpha times that of the group above it: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.4f);
    auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
    // Cuts the chain at this group, whose own alpha is still 1, so the panel's 0.5 no longer
    // counts and 0.8 remains.
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f);
}

TEST_F(WidgetTest, TextCountsUtf16UnitsAndLaysOutTabsLinesAndWrapping) {
    // One unit each for the two letters and two for the emoji, which needs a surrogate pair in
    // UTF-16.
    EXPECT_EQ(Utf16Length("aé😀"), 4);
    EXPECT_EQ(Utf16Length(""), 0);
    // The literal is in two pieces because a hex escape would otherwise take the b as one more
    // digit.
    EXPECT_EQ(Utf16Length("a\xff" "b"), 3);  // a broken byte counts as one replacement character
    EXPECT_EQ(Utf16Length("\xe2\x82"), 2);   // and so does each byte of a cut-off sequence

    Text::SetMeasurer(std::make_shared<FixedMeasurer>());
    Canvas* canvas = Canvas::Create("canvas");
    // Run positions count from the pivot at the centre of this 200x100 box, so its top-left corner
    // is (-100, 50).
    auto* rt = Box("label", canvas, {0, 0}, {0, 0}, {200, 100}, {540, 960});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->tabSize = 4;  // tab stops every 40 px
    text->text = "Round 2\tLevel 5";
    const TextLayout& l = text->Layout();
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_EQ(l.runs[0].text, "Round 2");
    EXPECT_FLOAT_EQ(l.runs[0].position.x, -100);
    EXPECT_FLOAT_EQ(l.runs[0].position.y, 50);
    EXPECT_EQ(l.runs[1].text, "Level 5");
    EXPECT_FLOAT_EQ(l.runs[1].position.x, -100 + 80);  // 70 px of text: next stop at 80

    // Wrapping between words, centred, with a left margin.
    text->text = "aaaa bbbb cccc";
    text->alignment = TextAnchor::MiddleCenter;
    text->margin = {75, 0, 0, 0};
    // The margin leaves x from -25 to 100. "aaaa bbbb" takes 90 px and fits in those 125, while
    // the whole text would take 140, so the last word wraps.
    const TextLayout& w = text->Layout();
    EXPECT_EQ(w.lineCount, 2);  // 125 px wide: "aaaa bbbb" and "cccc"
    ASSERT_EQ(w.runs.size(), 2u);
    EXPECT_EQ(w.runs[0].text, "aaaa bbbb");
    EXPECT_FLOAT_EQ(w.runs[0].position.x, -25 + (125 - 90) / 2.f);
    // Two lines of 20 px make a 40 px block; centred on 0 it starts at 20, and the second line
    // starts at 0.
    EXPECT_FLOAT_EQ(w.runs[0].position.y, 20);
    EXPECT_EQ(w.runs[1].text, "cccc");
    EXPECT_FLOAT_EQ(w.runs[1].position.y, 0);
    // The preferred width is that of the unwrapped text, 14 characters at 10 px, plus the left
    // margin. The preferred height below still counts the two wrapped lines.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 140 + 75);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
    EXPECT_EQ(text->length(), 14);
}

TEST_F(WidgetTest, TextIsMeasuredAgainAfterANewMeasurerAtTheSameAddress) {
    // One object set twice, changed in between, stands for a new measurer where a freed one lived.
    struct ScaledMeasurer : TextMeasurer {
        float scale = 1;
        float Width(std::string_view t, float size, const std::string&) const override {
            return scale * 0.5f * size * static_cast<float>(t.size());
        }
        float LineHeight(float size, const std::string&) const override { return 1.2f * size; }
    };
    ScaledMeasurer measurer;
    // The empty deleter makes a shared pointer that does not own the object on the stack, so each
    // call passes the same address.
    const auto set = [&] { Text::SetMeasurer({&measurer, [](const TextMeasurer*) {}}); };
    set();
    Canvas* canvas = Canvas::Create("canvas");
    auto* text = Box("label", canvas, {0, 0}, {0, 0}, {300, 60}, {540, 960})->gameObject()->AddComponent<Text>();
    text->text = "0123456789";
    text->enableAutoSizing = true;
    text->fontSizeMin = 10;
    text->fontSizeMax = 100;
    // Ten characters of half the size each are 5 * size wide, which allows 60 in 300 px, but a
    // line height of 1.2 * size allows only 50 in 60 px.
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 50);
    measurer.scale = 2;
    set();
    // With the doubled scale the width is 10 * size, so 300 px now allow 30. A layout remembered
    // by the measurer's address alone would still say 50.
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 30);
    // The measurer is a local object and dies before TearDown runs, so it has to be taken out
    // here.
    Text::SetMeasurer(nullptr);
}

TEST_F(WidgetTest, AutoSizedTextTakesTheLargestSizeThatFits) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* rt = Box("label", canvas, {0, 0}, {0, 0}, {300, 60}, {540, 960});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "0123456789";  // half an em each: 5 em wide
    text->enableAutoSizing = true;
    text->fontSizeMin = 10;
    text->fontSizeMax = 100;
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 50);  // 1.2 em of line height fit in 60
    rt->SetSizeDelta({100, 60});
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 20);  // 5 em in 100 px
    text->text = "a much longer label than this box can ever hold at all";
    // Four lines at size 12 are 4 * 14.4 = 57.6 px high and fit in 60; at 13 they would need 62.4.
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 12);  // wrapped on four lines
    EXPECT_FALSE(text->Layout().overflows);
    text->enableWordWrapping = false;
    // On a single line the text is too wide even at fontSizeMin, so the size stops there and the
    // layout reports the overflow.
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 10);
    EXPECT_TRUE(text->Layout().overflows);
}

TEST_F(WidgetTest, SpritesAreBuiltInRegisteredByNameOrFoundAsFiles) {
    for (const char* name : {"White", "Circle", "RoundedRect", "Arrow", "Check", "Cross", "Star", "Coin"})
        EXPECT_TRUE(SpriteRegistry::Has(name)) << name;
    EXPECT_TRUE(SpriteRegistry::Find("Circle")->procedural());
    EXPECT_FALSE(SpriteRegistry::Find("Circle")->shapes.empty());

    SpriteRegistry::Register(SpriteRegistry::RoundedRect("ButtonBlue", {300, 120}, 30));
    ASSERT_TRUE(SpriteRegistry::Has("ButtonBlue"));
    // The corner radius of 30 becomes the border on all four sides.
    EXPECT_EQ(SpriteRegistry::Find("ButtonBlue")->border, (Vector4{30, 30, 30, 30}));

    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "sprites_test";
    fs::create_directories(root / "ui");
    // Three letters are no real image, yet the file is registered below: the folder scan does not
    // decode what it finds.
    std::ofstream(root / "ui" / "coin.png") << "png";
    std::ofstream(root / "notes.txt") << "text";
    // The text file is passed over, so the count is 1. The sprite's name is its path below the
    // root without the extension.
    EXPECT_EQ(SpriteRegistry::RegisterFolder(root.string()), 1);
    ASSERT_TRUE(SpriteRegistry::Has("ui/coin"));
    EXPECT_FALSE(SpriteRegistry::Find("ui/coin")->procedural());
    EXPECT_FALSE(SpriteRegistry::RegisterFile("missing", (root / "missing.png").string()));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a PNG file"));
    fs::remove_all(root);

    Canvas* canvas = Canvas::Create("canvas");
    Image* image = ImageAt("image", canvas, {100, 100}, {10, 10});
    image->sprite = "ButtonBlue";
    // Replaces the 10x10 size the image was built with by the 300x120 of its sprite.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vector2{300, 120}));
}

TEST_F(WidgetTest, AnInstantiatedPanelKeepsItsLayoutAndTakesItsOwnClicks) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* cell = Box("cell", canvas, {0, 0}, {0, 0}, {200, 200}, {300, 300});
    int originalClicks = 0;
    Button* original = ButtonAt("button", cell, {100, 100}, {100, 100}, &originalClicks);
    auto* copy = Object::Instantiate(*cell->gameObject(), canvas->transform());
    auto* copyRect = copy->GetComponent<RectTransform>();
    // Moves the copy 400 px clear of the original, so the tap at its centre can reach just one of
    // the two buttons.
    copyRect->SetAnchoredPosition({700, 300});
    Button* copied = copy->GetComponentInChildren<Button>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, original);
    EXPECT_EQ(copied->onClick.Count(), 0u);  // listeners belong to whoever subscribed them
    int copyClicks = 0;
    copied->onClick.Add([&] { ++copyClicks; });
    Tap({700, 300});
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
    EXPECT_EQ(copied->GetComponent<RectTransform>()->rect().size(), (Vector2{100, 100}));
}
