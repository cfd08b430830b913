/*
 * Opens an SDL window with an OpenGL 3.3 core context and tracks the size to draw at. Create works
 * through the steps in order and returns null after a warning when video, window or context is
 * unavailable. Offscreen mode keeps a small hidden window just for the context, stores the wanted
 * size as plain numbers and makes Present do nothing. GL calls are possible only once Create has
 * made the context current.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace engine {

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const DeviceSettings& settings) {
    // SDL picks its video driver during initialisation, so the hint must be set before that. The
    // reset undoes an override left by an earlier offscreen device.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("Renderer: no video (", SDL_GetError(), ")");
        return nullptr;
    }
    // These attributes affect the window's pixel format as well as the context, so they must
    // precede SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window itself gets no depth or stencil buffer, so depth-tested drawing needs a
    // framebuffer that has its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
    d->offscreen_ = settings.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    d->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.offscreen ? 16 : settings.width, settings.offscreen ? 16 : settings.height, flags);
    if (!d->window_) {
        Log::Warning("Renderer: cannot open a window (", SDL_GetError(), ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    d->context_ = SDL_GL_CreateContext(d->window_);
    if (!d->context_) {
        Log::Warning("Renderer: cannot create an OpenGL 3.3 core context (", SDL_GetError(), ")");
        SDL_DestroyWindow(d->window_);
        d->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(d->window_, d->context_);
    // Needs the current context; vsync_ becomes true only if it was asked for and the driver
    // accepted it.
    if (!settings.offscreen) d->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    d->rendererName_ = name ? name : "unknown";
    if (settings.offscreen)
        d->SetOffscreenSize(settings.width, settings.height);
    else
        d->RefreshSize();
    Log::Info("Renderer: OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ", d->rendererName_,
              settings.offscreen ? " (offscreen)" : "");
    return d;
}

GraphicsDevice::~GraphicsDevice() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::RefreshSize() {
    if (offscreen_ || !window_) return;
    // Reports pixels, which on high-DPI displays can exceed the window's size. The clamps below
    // keep both sides at least 1, so an aspect ratio never divides by zero.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ < 1) width_ = 1;
    if (height_ < 1) height_ = 1;
}

void GraphicsDevice::SetOffscreenSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
}

bool GraphicsDevice::softwareRasterizer() const {
    // Mesa's CPU rasterizers. The renderer string can carry further details after the name, hence
    // the substring search.
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (rendererName_.find(name) != std::string::npos) return true;
    return false;
}

void GraphicsDevice::Present() {
    if (!offscreen_ && window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
