/*
 * Shows the hat whose index arrives with OnChangeHat and hides them all when the shop closes. Both
 * handlers are attached while the component is enabled.
 */
#include "game/shell/skins/PlayerHat.h"

#include "game/core/EventManager.h"

void PlayerHat::OnEnable() {
    EventManager::OnChangeHat.Add(this, &PlayerHat::OnChangeHat);
    EventManager::OnCloseShop.Add(this, &PlayerHat::OnHideShop);
}

void PlayerHat::OnDisable() {
    EventManager::OnChangeHat.Remove(this, &PlayerHat::OnChangeHat);
    EventManager::OnCloseShop.Remove(this, &PlayerHat::OnHideShop);
}

void PlayerHat::OnChangeHat(int index) {
    // Hiding comes before the range check, so an index outside the list, such as -1, takes the hat
    // off.
    HideAll();
    if (index >= 0 && index < static_cast<int>(_allHats.size()))
        if (engine::GameObject* hat = _allHats[static_cast<std::size_t>(index)].get()) hat->SetActive(true);
}

void PlayerHat::HideAll() {
    for (const auto& h : _allHats)
        if (engine::GameObject* hat = h.get()) hat->SetActive(false);
}
