/*
 * Drains SDL's event queue, passing mouse, touch and key events to the input system and reporting
 * window changes to the caller. Positions are converted to drawable pixels with the origin at the
 * bottom left. Whether the left button is held and which fingers are down is remembered between
 * calls, so that moves and releases can be matched to their press.
 */
#include "engine/render/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

// Letters and digits are mapped by offset, so Key must keep A to Z and Alpha0 to Alpha9
// consecutive. Keys without a mapping give None, which Pump drops.
Key ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return Key::None;
    }
}

}  // namespace

WindowEvents::WindowEvents() {
    // Touches are read as touches; SDL must not also turn them into mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

WindowEvents::Changes WindowEvents::Pump(InputSystem& input, const GraphicsDevice& device) {
    Changes out;
    int winW = 1, winH = 1;
    if (device.window()) SDL_GetWindowSize(device.window(), &winW, &winH);
    // Mouse events come in window units, which can differ from drawable pixels. With an 800 x 600
    // window and a 1600 x 1200 drawable both factors are 2, and a click at (100, 50) becomes (200,
    // 1100).
    const float sx = static_cast<float>(device.width()) / static_cast<float>(winW > 0 ? winW : 1);
    const float sy = static_cast<float>(device.height()) / static_cast<float>(winH > 0 ? winH : 1);
    const auto h = static_cast<float>(device.height());
    auto mouse = [&](int x, int y) { return Vector2(static_cast<float>(x) * sx, h - static_cast<float>(y) * sy); };
    // SDL gives finger positions as fractions of the window, so they need only the drawable size.
    auto touch = [&](float nx, float ny) {
        return Vector2(nx * static_cast<float>(device.width()), h - ny * h);
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: out.minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: out.minimised = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.focused = false;
                        input.Queue(InputEvent::LostFocus());
                        // Forgetting the button and the fingers means that a release arriving
                        // after the focus loss is ignored.
                        mouseHeld_ = false;
                        fingers_.clear();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.focused = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: out.resized = true; break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseHeld_ = true;
                input.Queue(InputEvent::Down(0, mouse(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only if its press was seen here.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
                mouseHeld_ = false;
                input.Queue(InputEvent::Up(0, mouse(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.Queue(mouseHeld_ ? InputEvent::Move(0, mouse(e.motion.x, e.motion.y))
                                       : InputEvent::Hover(mouse(e.motion.x, e.motion.y)));
                break;
            case SDL_FINGERDOWN: {
                // Takes the lowest free id from 1 up, as 0 belongs to the mouse. With fingers 1
                // and 2 down and 1 lifted, the next touch gets 1 again.
                int id = 1;
                while (true) {
                    bool used = false;
                    for (const auto& [k, v] : fingers_) used = used || v == id;
                    if (!used) break;
                    ++id;
                }
                fingers_[e.tfinger.fingerId] = id;
                input.Queue(InputEvent::Down(id, touch(e.tfinger.x, e.tfinger.y)));
                break;
            }
            case SDL_FINGERMOTION: {
                // Fingers not in the map, such as those forgotten on focus loss, are ignored until
                // they touch down again.
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it != fingers_.end()) input.Queue(InputEvent::Move(it->second, touch(e.tfinger.x, e.tfinger.y)));
                break;
            }
            case SDL_FINGERUP: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it == fingers_.end()) break;
                input.Queue(InputEvent::Up(it->second, touch(e.tfinger.x, e.tfinger.y)));
                fingers_.erase(it);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key makes SDL repeat its down event; only the first one is passed on.
                if (e.key.repeat) break;
                const Key k = ToKey(e.key.keysym.sym);
                if (k == Key::None) break;
                input.Queue(e.type == SDL_KEYDOWN ? InputEvent::Pressed(k) : InputEvent::Released(k));
                break;
            }
            default: break;
        }
    }
    return out;
}

}  // namespace engine
