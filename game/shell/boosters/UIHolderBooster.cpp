/*
 * Shows or hides the offers together by switching the object they hang under.
 */
#include "game/shell/boosters/UIHolderBooster.h"

void UIHolderBooster::Awake() {
    _instance = this;
}

void UIHolderBooster::OnDestroy() {
    // When a new holder wakes before the old one is destroyed, the old one must not clear the new
    // one's registration.
    if (_instance.id() == id()) _instance.Reset();
}

void UIHolderBooster::Hide() {
    gameObject()->SetActive(false);
}

void UIHolderBooster::Show() {
    gameObject()->SetActive(true);
}
