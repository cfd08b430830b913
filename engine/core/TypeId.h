#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// A small integer per C++ type, handed out on first use; 0 is never a type's id.
class TypeId {
public:
    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t id = Next();
        return id;
    }

private:
    static std::uint32_t Next();
};

// Where, inside an object of one concrete type, the part of another type lies: the offset that
// dynamic_cast finds, learnt once per pair of types, so that a lookup by type compares integers.
// The offset depends only on the two types, never on the object.
class CastCache {
public:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNone = INT32_MIN + 1;

    static std::int32_t Find(std::uint32_t concrete, std::uint32_t target) {
        if (concrete < rows_.size()) {
            const std::vector<std::int32_t>& row = rows_[concrete];
            if (target < row.size()) return row[target];
        }
        return kUnknown;
    }
    static void Store(std::uint32_t concrete, std::uint32_t target, std::int32_t offset);

    // from (of concrete type `concrete`, or 0 when unknown) seen as To, or null.
    template <class To, class From>
    static To* Cast(From* from, std::uint32_t concrete) {
        if constexpr (std::is_base_of_v<To, From>) {
            return from;
        } else {
            const std::uint32_t target = TypeId::Of<std::remove_cv_t<To>>();
            const std::int32_t offset = Find(concrete, target);
            if (offset == kNone) return nullptr;
            if (offset == kUnknown) return Learn<To>(from, concrete, target);
            return reinterpret_cast<To*>(
                reinterpret_cast<std::conditional_t<std::is_const_v<To>, const char, char>*>(from) + offset);
        }
    }

private:
    template <class To, class From>
    [[gnu::noinline]] static To* Learn(From* from, std::uint32_t concrete, std::uint32_t target) {
        To* to = dynamic_cast<To*>(from);
        if (concrete != 0)
            Store(concrete, target,
                  to ? static_cast<std::int32_t>(reinterpret_cast<const char*>(to) -
                                                 reinterpret_cast<const char*>(from))
                     : kNone);
        return to;
    }

    static inline std::vector<std::vector<std::int32_t>> rows_;
};

}  // namespace engine
