#pragma once

namespace engine {
class Component;
}
class UIButtonRevive;

// Lays out the revive offer over the whole of `parent` (a canvas or a full-screen element), hidden:
// a dimmed screen, a card with a draining ring around the seconds left, the revive button and a
// "no, thanks" link under the card. Without a parent it gets a canvas of its own above the scene's UI.
UIButtonRevive* BuildReviveOffer(const engine::Component* parent = nullptr);
