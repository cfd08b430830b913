/*
 * Passes each pointer callback on to the event list of the same name, so bound handlers run in
 * place of a custom component. The data goes by reference: what a handler writes into it reaches
 * the caller. Since the component implements all eight interfaces, an element carrying it is found
 * as the handler of each of those events even while the matching list is empty, and the search up
 * the parents ends there.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Pointer events as lists that builders bind handlers to, for elements with no component of their own:
//   trigger->pointerUp.Add(owner, [owner](PointerEventData& e) { owner->OnPoiterUp(e); });
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Event<PointerEventData&> pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit;
    Event<PointerEventData&> beginDrag, drag, endDrag;

    void OnPointerDown(PointerEventData& e) override { pointerDown.Raise(e); }
    void OnPointerUp(PointerEventData& e) override { pointerUp.Raise(e); }
    void OnPointerClick(PointerEventData& e) override { pointerClick.Raise(e); }
    void OnPointerEnter(PointerEventData& e) override { pointerEnter.Raise(e); }
    void OnPointerExit(PointerEventData& e) override { pointerExit.Raise(e); }
    void OnBeginDrag(PointerEventData& e) override { beginDrag.Raise(e); }
    void OnDrag(PointerEventData& e) override { drag.Raise(e); }
    void OnEndDrag(PointerEventData& e) override { endDrag.Raise(e); }
};

}  // namespace engine
