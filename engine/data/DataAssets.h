#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Shared objects that outlive scenes (event channels, catalogues, configuration), one per type
// and name, created on first use. Clear() destroys them, newest first; the engine calls it at
// shutdown and tests between cases. A reference stays valid until Clear().
class DataAssets {
public:
    template <class T>
    static T& Get(std::string_view name) {
        const Key key{std::type_index(typeid(T)), std::string(name)};
        auto& all = Assets();
        if (const auto it = all.find(key); it != all.end()) return *static_cast<T*>(it->second.get());
        // Made before it is filed, so an asset may Get others while it is built.
        std::shared_ptr<void> made = std::make_shared<T>();
        T& ref = *static_cast<T*>(made.get());
        Order().push_back(key);
        all.emplace(key, std::move(made));
        return ref;
    }

    template <class T>
    static bool Has(std::string_view name) {
        return Assets().count(Key{std::type_index(typeid(T)), std::string(name)}) > 0;
    }

    static void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Assets();
    static std::vector<Key>& Order();
};

}  // namespace engine
