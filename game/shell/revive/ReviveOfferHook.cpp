/*
 * Forwards the core's revive calls to the current UIButtonRevive; without one, Exists returns
 * false and Show does nothing.
 */
#include "game/shell/revive/ReviveOfferHook.h"

#include <memory>

#include "game/shell/revive/UIButtonRevive.h"

bool ReviveOfferHook::Exists() {
    return UIButtonRevive::I() != nullptr;
}

void ReviveOfferHook::Show() {
    if (UIButtonRevive* offer = UIButtonRevive::I()) offer->Show();
}

// The event is static, so listeners can subscribe before an offer exists.
engine::Event<>& ReviveOfferHook::OnRevive() {
    return UIButtonRevive::OnRevive;
}

void ReviveOfferHook::Install() {
    ServiceHooks::SetRevive(std::make_shared<ReviveOfferHook>());
}
