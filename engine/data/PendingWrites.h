#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A row's value as SQLite holds it: NULL, an integer, a real, text or a blob.
struct StoredValue {
    std::variant<std::monostate, std::int64_t, double, std::string> data;
    bool blob = false;  // `data` holds the bytes of a blob
};

// One change to a key-value table.
struct WriteOp {
    enum class Kind { Set, Erase, ClearTable };
    Kind kind = Kind::Set;
    std::string table;
    std::string key;
    std::string type;
    StoredValue value;
};

// Writes that could not reach the file yet (another process held it), and the writes of the open
// transaction. Staged writes become pending when their transaction could not commit; pending
// writes are applied together, in one transaction, when the file is free. The newest value of a
// key wins.
class PendingWrites {
public:
    enum class Lookup { Unknown, Absent, Present };
    // What the staged and pending writes say about a key; `out` is set when Present.
    Lookup Find(std::string_view table, std::string_view key, const WriteOp*& out) const;

    void Stage(WriteOp op) { staged_.push_back(std::move(op)); }
    std::size_t StageMark() const { return staged_.size(); }
    void DropStagedFrom(std::size_t mark);
    // The staged writes join the pending ones.
    void KeepStaged();
    void DropStaged() { staged_.clear(); }

    bool empty() const { return pending_.empty() && cleared_.empty(); }
    std::size_t size() const { return pending_.size() + cleared_.size(); }
    // The pending writes in the order they must be applied: table clears first.
    std::vector<WriteOp> Pending() const;
    void ClearPending();
    // "table.key" of each pending write, for the log.
    std::vector<std::string> PendingNames() const;

private:
    void Merge(WriteOp op);

    std::vector<WriteOp> staged_;
    static std::string Slot(std::string_view table, std::string_view key);

    std::map<std::string, WriteOp> pending_;  // by Slot(table, key)
    std::set<std::string, std::less<>> cleared_;
};

}  // namespace engine
