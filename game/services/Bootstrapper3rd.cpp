#include "game/services/Bootstrapper3rd.h"

#include "engine/core/Core.h"
#include "game/services/ServicesTemplate.h"

engine::GameObject* Bootstrapper3rd::Execute(const ServiceSettings& settings) {
    engine::GameObject* services = engine::Object::Instantiate(ServicesTemplate::Services(settings));
    engine::Object::DontDestroyOnLoad(services);
    return services;
}
