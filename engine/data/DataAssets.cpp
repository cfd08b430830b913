#include "engine/data/DataAssets.h"

namespace engine {

std::map<DataAssets::Key, std::shared_ptr<void>>& DataAssets::Assets() {
    static std::map<Key, std::shared_ptr<void>> assets;
    return assets;
}

std::vector<DataAssets::Key>& DataAssets::Order() {
    static std::vector<Key> order;
    return order;
}

void DataAssets::Clear() {
    // Destroyed one by one, newest first; an asset's destructor may still look at older ones.
    auto& order = Order();
    while (!order.empty()) {
        const Key key = order.back();
        order.pop_back();
        auto& all = Assets();
        const auto it = all.find(key);
        if (it == all.end()) continue;
        std::shared_ptr<void> dying = std::move(it->second);
        all.erase(it);
        dying.reset();
    }
}

}  // namespace engine
