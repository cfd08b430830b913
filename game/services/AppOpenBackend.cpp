/*
 * Stands in while no app-open ad exists: a show request is journaled as unavailable and logged as
 * an error.
 */
#include "game/services/AppOpenBackend.h"

#include "engine/core/Log.h"
#include "platform/Journal.h"

void AppOpenBackend::ShowAd() {
    platform::Journal::Record("pending", "AdmobAOAManager.ShowAd", {{"available", false}});
    engine::Log::Error("App open ad is not ready yet.");
}
