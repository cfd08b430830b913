#pragma once

namespace engine {

class Database;

// Several changes in one commit: they all land or none does. Rolls back when destroyed
// uncommitted. Transactions nest; an inner one commits into the outer one.
class Transaction {
public:
    Transaction();  // on Database::Current()
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False (logged) when the changes are lost: a begin, a write or the commit failed. True when
    // they were committed, or kept pending together while another process holds the file.
    bool Commit();
    void Rollback();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace engine
