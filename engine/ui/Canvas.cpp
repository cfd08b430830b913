/*
 * Creates canvases, finds their place in a nest of canvases and works out their scale, size and
 * camera. Enabling a canvas registers it with the CanvasSystem and disabling removes it. In
 * overlay mode, scaleFactor links screen pixels to canvas units: screenSize divides by it and
 * FitToScreen writes it to the transform of a root canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Canvas::Create(std::string name, int sortingOrder, const Component* parent) {
    RectTransform* rt = RectTransform::Create(std::move(name), parent);
    rt->gameObject()->AddComponent<CanvasScaler>();
    Canvas* c = rt->gameObject()->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject()->parentObject();
    // The search starts at the parent so that the canvas does not find itself.
    return !p || !p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Walks to the top without stopping at the first hit, so the outermost canvas wins; with none
    // above, the result is this canvas.
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (const Canvas* c = g->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* s = GetComponent<CanvasScaler>();
    // Without an enabled scaler, or outside overlay mode, one canvas unit stays one unit.
    if (!s || !s->enabled() || renderMode != RenderMode::ScreenSpaceOverlay) return 1.f;
    return s->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::screenSize() const {
    // A 1920 x 1080 screen at scale factor 1.5 is 1280 x 720 canvas units.
    return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} / scaleFactor();
}

Camera* Canvas::eventCamera() const {
    // Null means overlay mode here, but it can also come from Camera::main() in the other modes if
    // there is no main camera.
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

void Canvas::FitToScreen() const {
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    const RectTransform* rt = rectTransform();
    Transform* t = transform();
    const float s = scaleFactor();
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // The transform sits at the pivot, not a corner: a pivot of (0.5, 0.5) on a 1920 x 1080 screen
    // puts it at (960, 540).
    const Vector3 position{pivot.x * static_cast<float>(Screen::width()), pivot.y * static_cast<float>(Screen::height()), 0};
    // Each value is written only if it differs, so repeated calls leave a canvas that already fits
    // untouched.
    if (t->position() != position) t->SetPosition(position);
    if (t->rotation() != Quaternion(1, 0, 0, 0)) t->SetRotation(Quaternion(1, 0, 0, 0));
    if (t->localScale() != Vector3{s, s, s}) t->SetLocalScale({s, s, s});
}

void Canvas::ForceUpdateCanvases() {
    if (Engine* e = Engine::TryGet()) e->Service<CanvasSystem>().UpdateCanvases();
}

void Canvas::OnEnable() {
    Engine::Get().Service<CanvasSystem>().Register(this);
    Engine::Get().Service<EventSystem>();
}

void Canvas::OnDisable() {
    // The lookup may find no CanvasSystem, in which case there is nothing to unregister from.
    if (auto* s = Engine::Get().FindService<CanvasSystem>()) s->Unregister(this);
}

}  // namespace engine
