/*
 * Keeps key-value writes in two layers: a staged log in call order, and a pending set merged down
 * to one write per key plus the tables to clear. KeepStaged folds the log into the set, and
 * Pending lists the set for replay. Find consults the staged layer first, so a staged write hides
 * a pending one for the same key.
 */
#include "engine/data/PendingWrites.h"

namespace engine {

// The NUL keeps the two parts apart: "ab" with "c" and "a" with "bc" give different slots.
std::string PendingWrites::Slot(std::string_view table, std::string_view key) {
    std::string slot(table);
    slot += '\0';
    slot += key;
    return slot;
}

// Unknown means neither layer covers the key. `out` points into this object's own storage, so a
// later change to the writes can leave it dangling.
PendingWrites::Lookup PendingWrites::Find(std::string_view table, std::string_view key, const WriteOp*& out) const {
    for (auto it = staged_.rbegin(); it != staged_.rend(); ++it) {
        if (it->table != table) continue;
        if (it->kind == WriteOp::Kind::ClearTable) return Lookup::Absent;
        if (it->key != key) continue;
        if (it->kind == WriteOp::Kind::Erase) return Lookup::Absent;
        out = &*it;
        return Lookup::Present;
    }
    if (const auto it = pending_.find(Slot(table, key)); it != pending_.end()) {
        if (it->second.kind == WriteOp::Kind::Erase) return Lookup::Absent;
        out = &it->second;
        return Lookup::Present;
    }
    // Checked after pending_, because a key set after the clear is still present.
    return cleared_.count(table) ? Lookup::Absent : Lookup::Unknown;
}

void PendingWrites::DropStagedFrom(std::size_t mark) {
    if (mark < staged_.size()) staged_.resize(mark);
}

void PendingWrites::KeepStaged() {
    // Oldest first, so that a later write to the same key replaces the earlier one.
    for (auto& op : staged_) Merge(std::move(op));
    staged_.clear();
}

void PendingWrites::Merge(WriteOp op) {
    if (op.kind == WriteOp::Kind::ClearTable) {
        for (auto it = pending_.begin(); it != pending_.end();)
            it = it->second.table == op.table ? pending_.erase(it) : std::next(it);
        cleared_.insert(op.table);
        return;
    }
    // Built before the call, since the same call moves `op` away.
    auto slot = Slot(op.table, op.key);
    pending_.insert_or_assign(std::move(slot), std::move(op));
}

std::vector<WriteOp> PendingWrites::Pending() const {
    std::vector<WriteOp> out;
    out.reserve(size());
    // Set a, clear, set b merges to a clear and b; replaying b first would lose it.
    for (const auto& table : cleared_) out.push_back({WriteOp::Kind::ClearTable, table, {}, {}, {}});
    for (const auto& [slot, op] : pending_) out.push_back(op);
    return out;
}

void PendingWrites::ClearPending() {
    pending_.clear();
    cleared_.clear();
}

std::vector<std::string> PendingWrites::PendingNames() const {
    std::vector<std::string> out;
    for (const auto& table : cleared_) out.push_back(table + ".*");
    for (const auto& [slot, op] : pending_) out.push_back(op.table + "." + op.key);
    return out;
}

}  // namespace engine
