/*
 * Ties one Begin on the database to exactly one End, made by Commit, Rollback or the destructor.
 */
#include "engine/data/Transaction.h"

#include "engine/data/Database.h"

namespace engine {

Transaction::Transaction() : Transaction(Database::Current()) {}

Transaction::Transaction(Database& db) : db_(db) {
    db_.Begin();
}

Transaction::~Transaction() {
    if (open_) db_.End(false);
}

bool Transaction::Commit() {
    if (!open_) return false;
    // Cleared before End, so the destructor does not end it again even when the commit fails.
    open_ = false;
    return db_.End(true);
}

void Transaction::Rollback() {
    if (!open_) return;
    open_ = false;
    db_.End(false);
}

}  // namespace engine
