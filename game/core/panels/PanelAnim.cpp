/*
 * Both directions hand the elements and callback to UIElementAnim::PlayAll, with this panel as
 * owner.
 */
#include "game/core/panels/PanelAnim.h"

void PanelAnim::Show(std::function<void()> callBack) {
    UIElementAnim::PlayAll(this, m_elementAnims, true, std::move(callBack));
}

void PanelAnim::Hide(std::function<void()> callBack) {
    UIElementAnim::PlayAll(this, m_elementAnims, false, std::move(callBack));
}
