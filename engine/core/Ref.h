#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code calls through a handle whose object is gone. The frame loop catches it,
// logs it with the component that made the call, and goes on.
class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

namespace detail {
// While an object tree is being copied, copied handles are recorded so that the ones pointing
// into the original tree can be pointed at the copy afterwards.
struct CloneSession {
    static inline std::vector<ObjectId*>* tracked = nullptr;
    static void Track(ObjectId* id) {
        if (tracked) tracked->push_back(id);
    }
    static void Untrack(ObjectId* id) {
        if (!tracked) return;
        for (auto& p : *tracked)
            if (p == id) p = nullptr;
    }
};
}  // namespace detail

// Weak, generation-checked handle. Reads null once the object is destroyed (or pending destroy).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref& other) : id_(other.id_) { detail::CloneSession::Track(&id_); }
    Ref& operator=(const Ref& other) {
        id_ = other.id_;
        detail::CloneSession::Track(&id_);
        return *this;
    }
    ~Ref() { detail::CloneSession::Untrack(&id_); }

    T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    // Checked downcast; null when the object is not a U.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    T* Checked() const {
        T* p = get();
        if (!p) ThrowNullReference(typeid(T));
        return p;
    }
    ObjectId id_;
};

}  // namespace engine
