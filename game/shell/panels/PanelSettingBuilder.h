#pragma once

class PanelSetting;
class ToogleSoundSprite;
namespace engine {
class Button;
}  // namespace engine

struct PanelSettingParts {
    PanelSetting* panel = nullptr;
    ToogleSoundSprite* sound = nullptr;
    ToogleSoundSprite* music = nullptr;
    ToogleSoundSprite* haptic = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* privacyButton = nullptr;  // shown only when the consent platform asks for it
};

// Above the scene's own canvases, so the settings cover the start panel whatever the build order.
inline constexpr int kPanelSettingSortingOrder = 20;

// Lays out the settings panel on a canvas of its own: a dimmed screen and a card with the sound, music
// and vibration switches; its close and OK buttons hide it. The panel is left inactive.
PanelSettingParts BuildPanelSetting(int sortingOrder = kPanelSettingSortingOrder);
