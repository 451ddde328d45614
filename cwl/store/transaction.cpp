#include "cwl/store/transaction.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

namespace store {

namespace {

QString savepointName(int depth)
{
    return QStringLiteral("nested%1").arg(depth);
}

} // namespace

Transaction::Transaction(TaskConnection& db) : m_db(db), m_depth(db.m_transactionDepth)
{
    m_db.execute(m_depth == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                              : QStringLiteral("SAVEPOINT ") + savepointName(m_depth));
    ++m_db.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    --m_db.m_transactionDepth;
    try {
        if (m_depth == 0) {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_db.execute(QStringLiteral("ROLLBACK TO ") + savepointName(m_depth));
            m_db.execute(QStringLiteral("RELEASE ") + savepointName(m_depth));
        }
    } catch (const StoreError&) {
        // SQLite has already rolled the transaction back (a failed COMMIT, a full disk): nothing is left to undo.
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_db.execute(m_depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepointName(m_depth));
    m_open = false;
    --m_db.m_transactionDepth;
}

} // namespace store
