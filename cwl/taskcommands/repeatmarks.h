#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace store {
class TaskConnection;
struct Task;
} // namespace store

// How the task views mark repeating tasks: a mark after the title, and the rule in words for screen readers and
// the details.
namespace taskcommands {

// The rule in words of each repeating task among tasks, by id (one look-up for the whole list).
QHash<int, QString> repeatWords(store::TaskConnection& db, const QList<store::Task>& tasks);

// The rule of task id in words ("every 3 days after it is done"), or the empty text.
QString repeatWords(store::TaskConnection& db, int id);

// A title as the lists show it: with the repeat mark after it when the task repeats.
QString listedTitle(const QString& title, bool repeats);

} // namespace taskcommands
