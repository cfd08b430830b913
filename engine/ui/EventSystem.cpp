/*
 * Turns touches into pointer events on UI objects: enter and exit, down and up, click, and drag.
 * Each finger has a Pointer that lives from its Began to its end and carries the press, drag and
 * hover targets between frames. OnInput brings layout up to date, feeds each touch through
 * Process, and then closes pointers whose touch is gone. Process raycasts first and then calls
 * Press, Drag or Release, which read that result. Targets are kept as handles because handlers may
 * destroy objects at any point.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

// Finds the nearest object, from start upwards, with an active handler of this type, so a hit on a
// label can reach the button around it. A null start gives null.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->parentObject())
        for (const auto& c : g->components())
            if (c->isActiveAndEnabled() && c->As<H>()) return g;
    return nullptr;
}

bool Allowed(const GameObject* go) { return go && CanvasGroup::Resolve(*go).interactable; }

// Calls every active handler of the object; a handler that throws is logged and the others still run.
// Handlers may destroy or deactivate anything, so every step re-checks through handles.
template <class H, class F>
void Send(GameObject* go, const char* what, F&& call) {
    if (!go) return;
    // The handles are collected before any call, since a handler may add or remove components and
    // upset a loop over the live list.
    std::vector<Ref<Component>> components;
    components.reserve(go->components().size());
    for (const auto& c : go->components()) components.emplace_back(c.get());
    for (const auto& r : components) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        H* h = c->As<H>();
        if (!h) continue;
        try {
            call(*h);
        } catch (const std::exception& e) {
            Log::Error(what, " on ", c->name(), ": ", e.what());
        }
    }
}

}  // namespace

EventSystem::EventSystem() { Engine::Get().Service<InputSystem>(); }

EventSystem& EventSystem::current() { return Engine::Get().Service<EventSystem>(); }

GameObject* EventSystem::RaycastTop(Vector2 point) const {
    const auto* canvases = Engine::Get().FindService<CanvasSystem>();
    if (!canvases) return nullptr;
    const auto hits = canvases->RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool EventSystem::IsPointerOverUI(Vector2 point) const { return RaycastTop(point) != nullptr; }

bool EventSystem::IsAnyTouchOverUI() const {
    const auto* input = Engine::Get().FindService<InputSystem>();
    if (!input) return false;
    for (const Touch& t : input->touches())
        if (IsPointerOverUI(t.position)) return true;
    return false;
}

void EventSystem::OnInput() {
    const auto* input = Engine::Get().FindService<InputSystem>();
    // Open pointers keep this going even without touches, so that vanished ones still get released
    // below.
    if (!input || (input->touches().empty() && pointers_.empty())) return;
    // Raycasts test element boxes, so these have to be current before a touch is processed.
    Engine::Get().Service<CanvasSystem>().UpdateCanvases();

    // A copy, so that nothing a handler does can alter the list while it is being walked.
    const std::vector<Touch> touches = input->touches();
    for (const Touch& t : touches) Process(t);
    // A pointer whose touch vanished without an end (the system went away) is closed as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        Release(it->second, true);
        it = pointers_.erase(it);
    }
}

void EventSystem::Process(const Touch& touch) {
    const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    auto found = pointers_.find(touch.fingerId);
    // This test must come before the operator[] below, which would create a pointer for an unknown
    // finger.
    if (found == pointers_.end() && touch.phase != TouchPhase::Began) return;  // began before we were made
    Pointer& p = pointers_[touch.fingerId];
    PointerEventData& d = p.data;
    d.pointerId = touch.fingerId;
    d.position = touch.position;
    d.delta = touch.deltaPosition;
    RaycastResult hit;
    if (const auto* canvases = Engine::Get().FindService<CanvasSystem>()) {
        auto hits = canvases->RaycastAll(touch.position);
        if (!hits.empty()) hit = hits.front();
    }
    d.pointerCurrentRaycast = hit;

    if (touch.phase == TouchPhase::Began) {
        // A second Began for a finger still held closes the earlier press as cancelled, so its up
        // and exit events are sent without a click.
        if (p.pressed) Release(p, true);
        Press(p);
    }
    if (ending) {
        // Release compares the press with the raycast just stored, so the click is judged at the
        // final position.
        Release(p, touch.phase == TouchPhase::Cancelled);
        pointers_.erase(touch.fingerId);
        return;
    }
    if (touch.phase != TouchPhase::Began) {
        EnterExit(p, d.pointerCurrentRaycast.gameObject.get());
        Drag(p);
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    // Set before OnInitializePotentialDrag is sent, so a handler can clear it to start dragging at
    // the first movement.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressEventCamera = d.pointerCurrentRaycast.camera;
    p.pressed = true;

    EnterExit(p, d.pointerCurrentRaycast.gameObject.get());

    GameObject* down = FindHandler<IPointerDownHandler>(d.pointerCurrentRaycast.gameObject.get());
    if (down) {
        // The nearest down handler takes the press even if it is not interactable; pointerPress is
        // then null and no click follows.
        d.pointerPress = Allowed(down) ? down : nullptr;
        if (Allowed(down)) Send<IPointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(d); });
    } else {
        // Without a down handler, an object that only handles clicks is remembered, so that
        // Release can match it.
        GameObject* click = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
        d.pointerPress = Allowed(click) ? click : nullptr;
    }

    // Looked up separately from the press: with a button inside a scrolling list, the button can
    // hold the press while the list is the drag target.
    GameObject* drag = FindHandler<IDragHandler>(d.pointerCurrentRaycast.gameObject.get());
    d.pointerDrag = Allowed(drag) ? drag : nullptr;
    Send<IInitializePotentialDragHandler>(d.pointerDrag.get(), "OnInitializePotentialDrag",
                                          [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Release(Pointer& p, bool cancelled) {
    PointerEventData& d = p.data;
    Send<IPointerUpHandler>(d.pointerPress.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(d); });
    // Read again after OnPointerUp, which may have destroyed the object.
    GameObject* press = d.pointerPress.get();
    GameObject* click = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
    // A click needs the handler under the release point to be the pressed object, so sliding off a
    // button before letting go gives none.
    if (!cancelled && press && click == press && d.eligibleForClick && Allowed(press))
        Send<IPointerClickHandler>(press, "OnPointerClick", [&](auto& h) { h.OnPointerClick(d); });
    if (d.dragging) Send<IEndDragHandler>(d.pointerDrag.get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    p.pressed = false;
    // Comes last, so the up, click and end-drag handlers run while the pointer still counts as
    // inside.
    EnterExit(p, nullptr);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    const float moved = glm::length(d.position - d.pressPosition);
    // Clearing eligibleForClick makes this a one-time step per press, and the click is lost even
    // if there is nothing to drag. With a dragThreshold of 10, moving 6 across and 8 down gives a
    // length of 10 and qualifies.
    if (d.eligibleForClick && (moved >= dragThreshold || (!d.useDragThreshold && moved > 0))) {
        d.eligibleForClick = false;
        GameObject* drag = d.pointerDrag.get();
        if (drag && Allowed(drag)) {
            d.dragging = true;
            Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(d); });
            // The press is handed over to the drag: the pressed element lets go.
            GameObject* press = d.pointerPress.get();
            // If the same object takes both press and drag, it keeps the press and gets its
            // OnPointerUp on release.
            if (press && press != d.pointerDrag.get()) {
                Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(d); });
                d.pointerPress = nullptr;
            }
        }
    }
    // Also reached in the frame that began the drag, so OnBeginDrag is followed at once by the
    // first OnDrag.
    if (d.dragging && d.delta != Vector2{0, 0})
        Send<IDragHandler>(d.pointerDrag.get(), "OnDrag", [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::EnterExit(Pointer& p, GameObject* target) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.get();
    if (target && target == old) return;

    auto exit = [&](GameObject* g) {
        Send<IPointerExitHandler>(g, "OnPointerExit", [&](auto& h) { h.OnPointerExit(d); });
        std::erase_if(p.hovered, [g](const Ref<GameObject>& r) { return !r || r.get() == g; });
    };

    // A null old can also mean that the entered object was destroyed. Its surviving ancestors are
    // still in hovered and get their exit before the new chain is entered.
    if (!target || !old) {
        // Iterates over a copy because exit erases from p.hovered.
        const auto hovered = p.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) exit(it->get());
        p.hovered.clear();
        d.pointerEnter = nullptr;
        if (!target) return;
    }

    // Exit what the pointer left, up to the first element both lie in; enter what it reached.
    std::vector<Ref<GameObject>> newChain;
    for (GameObject* g = target; g; g = g->parentObject()) newChain.emplace_back(g);
    GameObject* common = nullptr;
    // Moving from an icon to a label within the same button makes the button the common element:
    // the icon exits, the label enters, and the button and its ancestors hear nothing.
    for (GameObject* g = old; g && !common; g = g->parentObject())
        if (std::any_of(newChain.begin(), newChain.end(), [g](const Ref<GameObject>& r) { return r.get() == g; })) common = g;

    // Collected before any exit is sent, as a handler may reparent or destroy objects along the
    // way.
    std::vector<Ref<GameObject>> leaving;
    for (GameObject* g = old; g && g != common; g = g->parentObject()) leaving.emplace_back(g);
    for (const auto& r : leaving) exit(r.get());

    d.pointerEnter = target;
    for (const auto& r : newChain) {
        GameObject* g = r.get();
        // Everything from the common element upwards is already entered; a destroyed link ends the
        // walk too.
        if (!g || g == common) break;
        p.hovered.push_back(r);
        if (Allowed(g)) Send<IPointerEnterHandler>(g, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(d); });
    }
}

}  // namespace engine
