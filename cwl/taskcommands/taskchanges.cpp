#include "cwl/taskcommands/taskchanges.h"

#include "cwl/store/appfunctions.h"

namespace Store = store::AppFunctions;

namespace taskcommands {

bool setStatus(store::TaskConnection& db, int id, const QString& status)
{
    return Store::SetTaskStatus(db, id, status);
}

bool setDate(store::TaskConnection& db, int id, const QDate& day)
{
    return Store::SetTaskDate(db, id, day);
}

void procrastinate(store::TaskConnection& db, int id, int days)
{
    Store::Procrastinate(db, id, days);
}

void deleteTask(store::TaskConnection& db, int id)
{
    Store::DeleteTask(db, id);
}

void updateTitleAndDescription(store::TaskConnection& db, int id, const QString& title, const QString& description)
{
    Store::UpdateTitleAndDescription(db, id, title, description);
}

} // namespace taskcommands
