#include "platform/FullscreenAdOverlay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdmobSdk.h"
#include "platform/AndroidBridge.h"
#include "platform/MaxSdk.h"
#include "platform/Ump.h"

namespace platform {
namespace {

// Above the game's own overlays.
constexpr int kSortingOrder = 32000;

}  // namespace

FullscreenAdOverlay& FullscreenAdOverlay::Ensure() {
    if (FullscreenAdOverlay* existing = instance_.get()) return *existing;
    auto* canvas = engine::Canvas::Create("FullscreenAdOverlay", kSortingOrder);
    auto* overlay = canvas->gameObject()->AddComponent<FullscreenAdOverlay>();

    auto* screenRect = engine::RectTransform::Create("Screen", canvas);
    screenRect->Stretch();
    auto* screen = screenRect->gameObject()->AddComponent<engine::Image>();
    screen->color = engine::Color(0.05f, 0.05f, 0.08f, 0.96f);
    overlay->_screen = screen;

    auto* captionRect = engine::RectTransform::Create("Caption", screenRect);
    captionRect->Stretch();
    auto* caption = captionRect->gameObject()->AddComponent<engine::Text>();
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->fontSize = 64;
    caption->color = engine::Color::White();
    overlay->_caption = caption;

    // Only the child is hidden. The overlay component sits on the canvas object, which stays
    // active so that LateUpdate can show the screen again.
    screenRect->gameObject()->SetActive(false);
    engine::Object::DontDestroyOnLoad(canvas->gameObject());
    instance_ = overlay;
    return *overlay;
}

void FullscreenAdOverlay::LateUpdate() { Refresh(); }

void FullscreenAdOverlay::Refresh() {
    engine::Image* screen = _screen.get();
    if (!screen) return;
    // One full-screen ad at a time, whichever SDK shows it.
    std::optional<FullscreenPlaceholder> placeholder = MaxSdk::Get().placeholder();
    // The order sets the priority: a later source is asked only if the earlier ones have nothing
    // up.
    if (!placeholder) placeholder = admob::AdmobSdk::Get().placeholder();
    if (!placeholder) placeholder = AndroidBridge::Get().placeholder;
    if (!placeholder) placeholder = Ump::Get().form();
    // SetActive is called only on a change, not on each frame.
    if (screen->gameObject()->activeSelf() != placeholder.has_value()) screen->gameObject()->SetActive(placeholder.has_value());
    // Rebuilt on each refresh from device time, which keeps the caption current; with no
    // placeholder the old text stays on the hidden screen.
    if (engine::Text* caption = _caption.get(); caption && placeholder)
        caption->text = placeholder->Caption(engine::Time::realtimeSinceStartup());
}

}  // namespace platform
