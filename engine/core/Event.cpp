/*
 * Turns a listener's failure into one log line, naming the owner as closely as its type allows.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::detail {

void LogListenerFailure(ObjectId owner, bool hasOwner, const char* error) {
    // A missing owner stays null through dynamic_cast and so reaches the last branch.
    Object* o = hasOwner ? ObjectRegistry::ResolveAny(owner) : nullptr;
    if (auto* c = dynamic_cast<Component*>(o))
        Log::Error(TypeName(typeid(*c)), " event listener on '", c->name(), "' failed: ", error);
    else if (o)
        Log::Error(TypeName(typeid(*o)), " event listener failed: ", error);
    else
        Log::Error("Event listener failed: ", error);
}

}  // namespace engine::detail
