/*
 * Creates a canvas with a stretched PlayArea whose AdZoneInset keeps its default Follow::Play, and
 * returns that area rather than the canvas.
 */
#include "game/shell/panels/LevelCanvasBuilder.h"

#include "engine/ui/Canvas.h"
#include "game/shell/panels/AdZoneInset.h"

engine::RectTransform* BuildLevelCanvas(const std::string& name, int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create(name, sortingOrder);
    auto* root = engine::RectTransform::Create("PlayArea", canvas);
    root->Stretch();
    root->gameObject()->AddComponent<AdZoneInset>();
    return root;
}
