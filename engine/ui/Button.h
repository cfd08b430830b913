#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when released over itself after a press on itself, while interactable. Builders
// bind handlers with constant arguments as lambdas: onClick.Add(owner, [=] { panel->OnClick_Tab(1); }).
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
