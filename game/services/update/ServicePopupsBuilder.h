#pragma once

namespace engine {
class GameObject;
}

class InAppUpdateManager;
class PanelNoInternet;

struct ServicePopups {
    InAppUpdateManager* update = nullptr;
    PanelNoInternet* offline = nullptr;
};

// The update popup and the offline panel, on a canvas of their own above every scene, with their
// components on the services object.
ServicePopups BuildServicePopups(engine::GameObject& services);
