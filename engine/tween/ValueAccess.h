#pragma once

#include <functional>
#include <utility>

namespace engine {

class Object;

// Reads and writes a tweened value through a getter and a setter (value tweens).
template <class T>
struct ValueAccess {
    std::function<T()> get;
    std::function<void(T)> set;

    T Get(Object& /*owner*/) const { return get(); }
    void Set(Object& /*owner*/, const T& value) const { set(value); }
};

}  // namespace engine
