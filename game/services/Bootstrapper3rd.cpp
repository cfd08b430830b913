/*
 * Sets the app identifier and version before instantiating the services template, so both are in
 * place when its behaviours wake, then marks the object to outlive scene changes.
 */
#include "game/services/Bootstrapper3rd.h"

#include "engine/core/Core.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ServicesTemplate.h"
#include "platform/AppInfo.h"

engine::GameObject* Bootstrapper3rd::Execute(const ServiceSettings& settings) {
    platform::AppInfo::Set(settings.appIdentifier, settings.appVersion);
    engine::GameObject* services = engine::Object::Instantiate(ServicesTemplate::Services(settings));
    engine::Object::DontDestroyOnLoad(services);
    return services;
}
