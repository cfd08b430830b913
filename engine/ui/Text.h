#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

// One piece of laid-out text: a run of characters on one line between tab stops.
struct TextRun {
    std::string text;
    Vector2 position{0, 0};  // top-left, in the box's local space (relative to the pivot, y up)
    float width = 0;
    int line = 0;
};

struct TextLayout {
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    std::vector<TextRun> runs;
    Vector2 size{0, 0};      // of the laid-out lines
    bool overflows = false;  // the text does not fit the box
};

// A UTF-8 label laid out in its box (minus the margins): lines break at '\n' and, with word wrapping,
// between words; '\t' moves on to the next tab stop (every tabSize spaces). With auto sizing the font
// size is the largest whole size from fontSizeMin to fontSizeMax at which the text fits.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font;  // empty: the default font
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    Vector4 margin{0, 0, 0, 0};  // left, top, right, bottom
    bool enableWordWrapping = true;
    float tabSize = 4;

    // Characters as the game counts them: UTF-16 code units.
    int length() const;

    // The text laid out in the current box; cached until something it depends on changes.
    const TextLayout& Layout() const;
    // Size of the text unwrapped (width) or wrapped in the current width (height), margins included.
    float preferredWidth() const;
    float preferredHeight() const;

    float layoutMinSize(int) const override { return 0; }
    float layoutPreferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

    // The measurer every text uses; null restores the headless estimate.
    static void SetMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    static const TextMeasurer& measurer();
    // Bumped by every SetMeasurer, so that sizes measured with another measurer are known to be stale.
    static std::uint64_t measurerVersion() { return measurerVersion_; }

private:
    struct Key {
        std::string text, font;
        float fontSize, fontSizeMin, fontSizeMax, tabSize;
        bool autoSize, wrap;
        TextAnchor alignment;
        Rect area;
        std::uint64_t measurerVersion;  // not its address: a new measurer can reuse a freed one's
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;
    Rect Area() const;

    mutable Key cacheKey_{};
    mutable TextLayout cache_;
    mutable bool cached_ = false;
    static inline std::uint64_t measurerVersion_ = 0;
};

}  // namespace engine
