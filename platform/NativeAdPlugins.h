#pragma once

namespace platform {

class AndroidBridge;

// The Java side of the app as the stand-ins know it: the engine's player class with its current
// activity, and the two native-ad plugins (a banner overlay and a full-screen ad), which answer their
// calls with the scenario's JSON messages to the game objects "NativeBannerController" and
// "NativeInterController".
void DefineNativeAdPlugins(AndroidBridge& bridge);

}  // namespace platform
