#pragma once

#include <cstdint>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a tree of UI elements. Screen-space canvases cover the screen and draw over the 3D view
// in ascending sortingOrder (equal orders: the one enabled later is on top), so a persistent canvas
// with a high order sits above every scene's. World-space canvases are placed by their Transform and
// seen through worldCamera (the main camera when unset). A canvas inside another one groups its
// subtree: disabling it hides the subtree from drawing and from touches.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    // A screen-space canvas with a scaler to the 1080x1920 reference, scaled to fit.
    static Canvas* Create(std::string name, int sortingOrder = 0, const Component* parent = nullptr);

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The outermost canvas this one belongs to (itself when it is a root).
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit: the scaler's factor, 1 without a scaler.
    float scaleFactor() const;
    // The screen in canvas units, for a root screen-space canvas.
    Vector2 screenSize() const;
    // The camera touches are cast through: null for screen-space canvases.
    Camera* eventCamera() const;
    std::uint64_t enableOrder() const { return enableOrder_; }

    // Runs layout groups and fitters and brings every element's Transform up to date, now.
    static void ForceUpdateCanvases();

    // Root screen-space canvases: places the root over the screen with the scale factor.
    void FitToScreen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasSystem;
    std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
