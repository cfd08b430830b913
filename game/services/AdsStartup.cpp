/*
 * Starts the ad SDK through AdsManager, if an instance exists.
 */
#include "game/services/AdsStartup.h"

#include "game/services/AdsManager.h"

void AdsStartup::Start() {
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
}
