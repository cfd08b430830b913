#include "game/shell/nativeads/NativeAdsBillboardClickChecker.h"

#include "game/shell/nativeads/NativeAdsBillboard.h"

// Without a billboard in the scene there is nothing to move.
void NativeAdsBillboardClickChecker::OnEnable() {
    _isShow = true;
    if (NativeAdsBillboard* board = NativeAdsBillboard::I()) board->CheckState();
}

void NativeAdsBillboardClickChecker::OnDisable() {
    _isShow = false;
    if (NativeAdsBillboard* board = NativeAdsBillboard::I()) board->CheckState();
}
