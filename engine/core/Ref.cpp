/*
 * Turns a failed handle dereference into a NullReferenceError that names the handle's type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine {

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("call through a null or destroyed handle to " + TypeName(type));
}

}  // namespace engine
