#pragma once

namespace engine {

// The screen (window or offscreen target) in pixels, origin at the bottom-left, y up.
// Logical UI units are scaled from the reference resolution by the canvas scaler, not here.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }
    // Set by the window or the headless runner (and by tests).
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 160.f;
};

}  // namespace engine
