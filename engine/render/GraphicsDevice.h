#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct DeviceSettings {
    int width = 720;
    int height = 1280;
    // Offscreen: no window on screen, drawing goes only to framebuffers (SDL's offscreen driver over EGL).
    bool offscreen = false;
    bool vsync = true;
    std::string title = "Fifteen";
};

// The window (or its offscreen stand-in) and its OpenGL 3.3 core context. One at a time.
class GraphicsDevice {
public:
    // Null, with a logged warning saying why, when no context can be made.
    static std::unique_ptr<GraphicsDevice> Create(const DeviceSettings& settings);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    bool offscreen() const { return offscreen_; }
    // The size drawn to: the window's drawable size, or the offscreen size.
    int width() const { return width_; }
    int height() const { return height_; }
    // Re-reads the window's drawable size (after a resize event).
    void RefreshSize();
    void SetOffscreenSize(int w, int h);
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_; }
    const std::string& rendererName() const { return rendererName_; }
    // Mesa's CPU rasterisers (llvmpipe, softpipe): every pixel costs CPU time.
    bool softwareRasterizer() const;

    // Shows the frame (swaps buffers); nothing offscreen.
    void Present();

private:
    GraphicsDevice() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool vsync_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string rendererName_;
};

}  // namespace engine
