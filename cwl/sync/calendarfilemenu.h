#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace store {
class TaskConnection;
}

// Export and import of iCalendar files from CWL's Extras menu, with the same reports as the command line.
namespace calendarfiles {

// Adds a separator, "Export Tasks..." and "Import Tasks..." at the end of menu; the commands work on db and report
// in message boxes over parent; changed runs after an import wrote to the file.
void addCalendarFileItems(QMenu* menu, QWidget* parent, store::TaskConnection& db, std::function<void()> changed);

// Asks for a file with the desktop's dialog and writes every task to it; reports "N tasks exported".
void exportTasks(QWidget* parent, store::TaskConnection& db);

// Asks for a file with the desktop's dialog and imports it; reports "N added, M updated, K skipped".
void importTasks(QWidget* parent, store::TaskConnection& db, const std::function<void()>& changed);

// The file dialogs, behind a seam: a test queues the name the next dialog gives (empty: cancelled) and no
// dialog is shown.
namespace FileDialog {
QString saveName(QWidget* parent);
QString openName(QWidget* parent);
void setNextName(const QString& name);
} // namespace FileDialog

} // namespace calendarfiles
