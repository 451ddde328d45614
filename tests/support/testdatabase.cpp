#include "tests/support/testdatabase.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"

TestDatabase::TestDatabase() : m_path(m_dir.filePath(store::DatabaseFileName))
{
    store::createEmptyDatabase(m_path);
}

void TestDatabase::addTask(store::TaskConnection& db, int id, const QString& title, const QDate& date,
                           const QString& status, const QString& description)
{
    store::AppFunctions::SaveTask(db, {id, title, description, date, status});
    db.execute(QStringLiteral("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?) "
                              "ON CONFLICT (CODE) DO UPDATE SET VALUE = MAX(VALUE, excluded.VALUE)"),
               {id});
}
