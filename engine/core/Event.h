#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
void LogListenerFailure(ObjectId owner, bool hasOwner, const char* error);
}

// Multicast list of listeners. Listeners are added and removed by identity: an owner and a member
// function, or the token that Add returned. A raise calls a snapshot in subscription order; a listener
// removed during the raise is not called after its removal, one added is first called at the next raise,
// and one whose owner object is destroyed is skipped and dropped. A listener that throws is logged
// and the others are still called.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copied component starts with no listeners: they belong to the original's subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    Token Add(Fn fn) { return Push(std::move(fn), {}, false, nullptr, {}); }
    // Dies with owner.
    Token Add(const Object* owner, Fn fn) { return Push(std::move(fn), owner ? owner->id() : ObjectId{}, owner != nullptr, owner, {}); }
    // Called before every listener added so far.
    Token AddFirst(Fn fn) { return Push(std::move(fn), {}, false, nullptr, {}, true); }
    Token AddFirst(const Object* owner, Fn fn) {
        return Push(std::move(fn), owner ? owner->id() : ObjectId{}, owner != nullptr, owner, {}, true);
    }

    template <class C>
    Token Add(C* obj, void (C::*member)(Args...)) {
        Fn fn = [obj, member](Args... a) { (obj->*member)(std::forward<Args>(a)...); };
        ObjectId owner{};
        bool hasOwner = false;
        if constexpr (std::is_base_of_v<Object, C>) {
            owner = static_cast<const Object*>(obj)->id();
            hasOwner = true;
        }
        // Adding the same owner and member twice keeps both, as a multicast list does.
        return Push(std::move(fn), owner, hasOwner, obj, MemberKey(member));
    }

    template <class C>
    void Remove(C* obj, void (C::*member)(Args...)) {
        const auto key = MemberKey(member);
        // Removes the most recent matching subscription.
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->target == obj && (*it)->member == key) {
                (*it)->removed = true;
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    void Remove(Token token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                listeners_.erase(it);
                return;
            }
        }
    }
    // Removes every listener that belongs to owner.
    void RemoveAllOf(const void* owner) {
        std::erase_if(listeners_, [owner](const auto& l) {
            if (l->target != owner) return false;
            l->removed = true;
            return true;
        });
    }
    void Clear() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        const auto snapshot = listeners_;
        bool dropDead = false;
        for (const auto& l : snapshot) {
            if (l->removed) continue;
            if (l->hasOwner && !ObjectRegistry::Resolve(l->owner)) {
                dropDead = true;
                continue;
            }
            try {
                l->fn(args...);
            } catch (const std::exception& e) {
                detail::LogListenerFailure(l->owner, l->hasOwner, e.what());
            } catch (...) {
                detail::LogListenerFailure(l->owner, l->hasOwner, "unknown exception");
            }
        }
        if (dropDead)
            std::erase_if(listeners_, [](const auto& l) { return l->hasOwner && !ObjectRegistry::Resolve(l->owner); });
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        Token token;
        Fn fn;
        ObjectId owner;
        bool hasOwner;
        const void* target;
        Key member;
        bool removed = false;
    };

    template <class M>
    static Key MemberKey(M member) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }

    Token Push(Fn fn, ObjectId owner, bool hasOwner, const void* target, Key member, bool first = false) {
        const Token t = next_++;
        auto l = std::make_shared<Listener>(Listener{t, std::move(fn), owner, hasOwner, target, member});
        if (first) listeners_.insert(listeners_.begin(), std::move(l));
        else listeners_.push_back(std::move(l));
        return t;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Token next_ = 1;
};

}  // namespace engine
