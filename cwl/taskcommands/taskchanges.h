#pragma once

#include <QDate>
#include <QString>

namespace store {
class TaskConnection;
}

// Every change a command makes to a task goes through these, whichever window runs the command: the one place
// where a change is recorded for undo and announced to the other windows. Each does what the store operation of
// the same name does, failures included.
namespace taskcommands {

// Report their own failures through the connection's error sink and give false, as the store's setters do.
bool setStatus(store::TaskConnection& db, int id, const QString& status);
bool setDate(store::TaskConnection& db, int id, const QDate& day);

void procrastinate(store::TaskConnection& db, int id, int days);
void deleteTask(store::TaskConnection& db, int id);
void updateTitleAndDescription(store::TaskConnection& db, int id, const QString& title, const QString& description);

} // namespace taskcommands
