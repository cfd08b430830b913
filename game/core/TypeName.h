#pragma once

#include <string>
#include <typeinfo>

// The full name of a type as the game writes it: namespaces joined by dots ("MyLib.SoundManager").
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
