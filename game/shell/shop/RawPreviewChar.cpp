/*
 * Forwards the shop's preview requests to the character, doing nothing where a reference is empty;
 * Show turns the node on before it loads the equipped skin.
 */
#include "game/shell/shop/RawPreviewChar.h"

void RawPreviewChar::Start() {
    if (auto* c = character.get())
        if (auto* m = c->Movement().get()) m->RandomIdleAnim();
}

void RawPreviewChar::Show() {
    if (auto* go = main.get()) go->SetActive(true);
    ReloadSkin();
}

void RawPreviewChar::Hide() {
    if (auto* go = main.get()) go->SetActive(false);
}

void RawPreviewChar::ReloadSkin() {
    if (auto* c = character.get()) c->LoadItem();
}

void RawPreviewChar::UpdateSkin(int id) {
    if (auto* c = character.get()) c->SetSkin(id);
}
