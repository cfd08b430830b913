#include "engine/core/Ref.h"

namespace engine {

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError(std::string("call through a null or destroyed handle to ") + type.name());
}

}  // namespace engine
