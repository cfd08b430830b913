#pragma once

namespace engine {
class GameObject;
}
struct ServiceSettings;

// Creates the services object from its template and keeps it through every scene change.
class Bootstrapper3rd {
public:
    static engine::GameObject* Execute(const ServiceSettings& settings);
};
