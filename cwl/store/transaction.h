#pragma once

namespace store {

class TaskConnection;

// One write transaction on the task file, begun when made and rolled back when destroyed without commit().
// The outermost one is IMMEDIATE: it takes the file's write lock at once, so two processes never interleave a
// read-then-write (a busy file is waited for up to the connection's busy time-out, then StoreError). One made
// while another is open on the same connection becomes a savepoint inside it.
class Transaction {
public:
    explicit Transaction(TaskConnection& db);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the changes durable (or, for a savepoint, part of the enclosing transaction).
    void commit();

private:
    TaskConnection& m_db;
    int m_depth;
    bool m_open = true;
};

} // namespace store
