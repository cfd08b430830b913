#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The namespace-qualified name of a type with '.' between the parts, as the game prints it:
// "MyLib.SoundManager", "Game12.StaffManager".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace engine
