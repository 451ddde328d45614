#include "cwl/sync/calendarfilemenu.h"

#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/gui/command.h"
#include "platform/gui/messagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace calendarfiles {

namespace {

// The file dialogs' filter, translated when a dialog opens.
QString filter()
{
    //: The file types of the Export and Import dialogs; keep the patterns in parentheses and the ";;".
    return QCoreApplication::translate("CalendarFiles", "iCalendar files (*.ics);;All files (*)");
}

std::optional<QString>& queuedName()
{
    static std::optional<QString> name;
    return name;
}

// The user's documents folder, or the home folder where there is none (never the program's own folder, which a
// system-wide installation does not let the user write).
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

namespace FileDialog {

QString saveName(QWidget* parent)
{
    if (auto name = std::exchange(queuedName(), std::nullopt))
        return *name;
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("CalendarFiles", "Export Tasks"),
                                        startFolder() + QStringLiteral("/Chorewell.ics"), filter());
}

QString openName(QWidget* parent)
{
    if (auto name = std::exchange(queuedName(), std::nullopt))
        return *name;
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CalendarFiles", "Import Tasks"),
                                        startFolder(), filter());
}

void setNextName(const QString& name)
{
    queuedName() = name;
}

} // namespace FileDialog

void exportTasks(QWidget* parent, store::TaskConnection& db)
{
    const QString path = FileDialog::saveName(parent);
    if (path.isEmpty())
        return;
    int count = 0;
    // Written beside the target and renamed over it: a failure never leaves half a file. Unbuffered, so a failed
    // write reports its own reason (a full disk).
    QSaveFile file(path);
    const auto failed = [&] {
        //: %1 is the file's path, %2 the system's reason.
        return ical::IcalError(QCoreApplication::translate("CalendarFiles", "The file %1 could not be written: %2")
                                   .arg(path, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed();
    try {
        ical::exportCalendar(db, file, &count);
    } catch (const ical::IcalError&) {
        throw failed();
    }
    if (!file.commit())
        throw failed();
    platform::MessageBox::show(parent,
                               QCoreApplication::translate("CalendarFiles", "%n task(s) exported", nullptr, count),
                               platform::MessageBox::OkOnly, platform::MessageBox::Information);
}

void importTasks(QWidget* parent, store::TaskConnection& db, const std::function<void()>& changed)
{
    const QString path = FileDialog::openName(parent);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is the file's path, %2 the system's reason.
        throw ical::IcalError(QCoreApplication::translate("CalendarFiles", "The file %1 could not be opened: %2")
                                  .arg(path, file.errorString()));
    ical::ImportReport report;
    try {
        // One step for Undo, however many tasks the file brings.
        //: The step in the Edit menu's Undo and Redo items.
        taskcommands::recordFileChange(db, QCoreApplication::translate("CalendarFiles", "Import Tasks", "undo step"),
                                       [&]() { report = ical::importCalendar(db, file); });
    } catch (const ical::IcalError& error) {
        //: %1 is the file's path, %2 what is wrong in it (with its line).
        throw ical::IcalError(
            QCoreApplication::translate("CalendarFiles", "%1 cannot be imported: %2").arg(path, error.description()));
    }
    if (changed)
        changed();
    platform::MessageBox::show(parent, report.text(), platform::MessageBox::OkOnly, platform::MessageBox::Information);
}

void addCalendarFileItems(QMenu* menu, QWidget* parent, store::TaskConnection& db, std::function<void()> changed)
{
    menu->addSeparator();
    QAction* exportItem = menu->addAction(QCoreApplication::translate("CalendarFiles", "Export Tasks..."));
    QAction* importItem = menu->addAction(QCoreApplication::translate("CalendarFiles", "Import Tasks..."));
    exportItem->setObjectName(QStringLiteral("mnuExportTasks"));
    importItem->setObjectName(QStringLiteral("mnuImportTasks"));
    QObject::connect(exportItem, &QAction::triggered, parent,
                     [parent, &db]() { platform::runCommand(parent, [parent, &db]() { exportTasks(parent, db); }); });
    QObject::connect(importItem, &QAction::triggered, parent, [parent, &db, changed]() {
        platform::runCommand(parent, [parent, &db, changed]() { importTasks(parent, db, changed); });
    });
}

} // namespace calendarfiles
