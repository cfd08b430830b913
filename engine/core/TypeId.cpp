/*
 * Numbers types from 1 upward with a static counter, and keeps cast offsets in rows that grow on
 * demand, gaps reading kUnknown.
 */
#include "engine/core/TypeId.h"

namespace engine {

std::uint32_t TypeId::Next() {
    static std::uint32_t last = 0;
    return ++last;
}

void CastCache::Store(std::uint32_t concrete, std::uint32_t target, std::int32_t offset) {
    if (rows_.size() <= concrete) rows_.resize(concrete + 1);
    std::vector<std::int32_t>& row = rows_[concrete];
    if (row.size() <= target) row.resize(target + 1, kUnknown);
    row[target] = offset;
}

}  // namespace engine
