#pragma once

class PanelSetting;
class ToogleSoundSprite;
namespace engine {
class Button;
class Component;
}  // namespace engine

struct PanelSettingParts {
    PanelSetting* panel = nullptr;
    ToogleSoundSprite* sound = nullptr;
    ToogleSoundSprite* music = nullptr;
    ToogleSoundSprite* haptic = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* okButton = nullptr;
};

// Lays out the settings panel over the whole of `parent`: a dimmed screen and a card with the sound,
// music and vibration switches; its close and OK buttons hide it. The panel is left inactive.
PanelSettingParts BuildPanelSetting(const engine::Component* parent);
