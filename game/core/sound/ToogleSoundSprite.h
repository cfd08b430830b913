#pragma once

#include <array>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

enum class TypeToogle : int { ToogleHapic = 0, ToogleSound = 1, TooggleMusic = 2 };

// A settings switch: shows the saved flag of its type and flips, saves and announces it on click.
class ToogleSoundSprite : public engine::Behaviour {
public:
    TypeToogle _type = TypeToogle::ToogleHapic;
    engine::Ref<engine::Image> _img;
    // Index 0 shown when on, 1 when off.
    std::array<std::string, 2> _spriteOnOff;
    engine::Vector3 _initPos{0, 0, 0};
    bool _isOn = false;

    void Start() override;
    // Bound to the switch's button.
    void ClickMe();

private:
    void ShowSprite();
};
