/*
 * byGraphic chooses which of the two tap paths may dismiss; onTouch is raised before the object
 * goes inactive.
 */
#include "game/shell/panels/UITouchToHide.h"

#include "engine/input/Input.h"

void UITouchToHide::Update() {
    if (!byGraphic && engine::Input::GetMouseButtonDown(0)) Dismiss();
}

void UITouchToHide::OnPointerDown(engine::PointerEventData&) {
    if (byGraphic) Dismiss();
}

void UITouchToHide::Dismiss() {
    onTouch.Raise();
    gameObject()->SetActive(false);
}
