#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/Button.h"

namespace engine {
class Component;
}
class Booster;
class UIButtonBooster;
class UIHolderBooster;

// The holder of the pre-game offers in `slot` (the start panel's booster slot, say), made on the first call.
UIHolderBooster* BuildBoosterHolder(const engine::Component* slot);

// One more offer in the holder, set side by side with the others: the booster's icon and label and a
// badge saying it costs a video. `booster` may be null when the Booster is added to the offer's
// object afterwards.
UIButtonBooster* AddBoosterOffer(UIHolderBooster* holder, Booster* booster, const std::string& label,
                                 const std::string& icon = "Star");

// The look of an in-game booster button: a round button with its icon, the video badge and a label.
// The mini-game adds its BoosterIngame subclass to the button's object.
engine::Button* BuildIngameBoosterButton(const engine::Component* parent, const std::string& label,
                                         const std::string& icon, engine::Vector2 anchor,
                                         engine::Vector2 position);

template <class T>
T* BuildIngameBooster(const engine::Component* parent, const std::string& boosterName,
                      const std::string& label, const std::string& icon, engine::Vector2 anchor,
                      engine::Vector2 position) {
    engine::Button* button = BuildIngameBoosterButton(parent, label, icon, anchor, position);
    T* booster = button->gameObject()->template AddComponent<T>();
    booster->_boosterName = boosterName;
    return booster;
}
