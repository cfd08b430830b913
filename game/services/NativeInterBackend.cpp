/*
 * Stands in for the plugin: preload and show requests only leave a journal entry.
 */
#include "game/services/NativeInterBackend.h"

#include "platform/Journal.h"

void NativeInterBackend::PreloadAd() { platform::Journal::Record("pending", "NativeInterController.PreloadAd"); }

void NativeInterBackend::ShowAd() { platform::Journal::Record("pending", "NativeInterController.ShowAd"); }
