/*
 * Keeps frmMain in step with the task database. followChanges creates a live::ViewFollower on the
 * form with two callbacks: one refreshes the screen and one reacts to a new today.
 * refreshMainScreen compares the list's entry ids, in order, with the shown day's tasks. When they
 * differ, it rebuilds through ShowTasks and then puts back any text the user had typed. When they
 * match, it rewrites only the entries and details that changed. mainScreenDayChanged moves a
 * screen on the old today to the new one, and otherwise falls back to a refresh.
 */
#include "cwl/mainscreen/mainscreenrefresh.h"

#include "cwl/live/viewfollower.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/resources/icons.h"
#include "cwl/resources/statuswords.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/repeatmarks.h"
#include "platform/core/clock.h"
#include "platform/gui/textboxtext.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>

namespace Store = store::AppFunctions;

namespace {

// Reads the widgets' modified flags; restore sets them again, so text given back still counts as
// edited on the next refresh.
bool detailsEdited(const frmMain& form)
{
    return form.txtTitle->isModified() || form.txtDescription->document()->isModified();
}

// What the user has typed in the details and where, so a rebuilt screen can give it back.
struct TypedDetails {
    QString title;
    int titleCursor = 0;
    QString description;
    int descriptionCursor = 0;

    // Taken before ShowTasks overwrites both boxes.
    static TypedDetails take(const frmMain& form)
    {
        return {form.txtTitle->text(), form.txtTitle->cursorPosition(), platform::textBoxText(form.txtDescription),
                form.txtDescription->textCursor().position()};
    }

    void restore(frmMain& form) const
    {
        form.txtTitle->setText(title);
        form.txtTitle->setCursorPosition(titleCursor);
        form.txtTitle->setModified(true);
        platform::setTextBoxText(form.txtDescription, description);
        QTextCursor cursor = form.txtDescription->textCursor();
        // The position is clamped to the text length. A saved position of 12 in a 10-character
        // description becomes 10.
        cursor.setPosition(std::min(descriptionCursor, int(description.size())));
        form.txtDescription->setTextCursor(cursor);
        form.txtDescription->document()->setModified(true);
    }
};

} // namespace

void followChanges(frmMain& form)
{
    new live::ViewFollower(
        &form, form.TaskConnection(),
        {[&form]() { refreshMainScreen(form); },
         [&form](const QDate& previous, const QDate& today) { mainScreenDayChanged(form, previous, today); }});
}

void refreshMainScreen(frmMain& form)
{
    const QDate day = form.DTPicker1->date();
    if (!day.isValid())
        return;
    const QList<store::Task> tasks = Store::DayTasks(form.TaskConnection(), day);
    QTreeWidget* list = form.tvwTasks;

    // Equal means the same count and the same id at each row. For example, a list showing ids 3,5
    // and tasks 5,3 differ, so the list is rebuilt.
    bool sameEntries = list->topLevelItemCount() == tasks.size();
    for (int i = 0; sameEntries && i < tasks.size(); ++i)
        sameEntries = list->topLevelItem(i)->data(0, Qt::UserRole).toInt() == tasks[i].id;

    if (!sameEntries) {
        // Entries came, went or moved: rebuild as every command does, then give back what the user typed.
        const bool edited = detailsEdited(form);
        const TypedDetails typed = TypedDetails::take(form);
        const int selected = form.SelectedTaskID;
        // ShowTasks can run the event pump, and the form deletes itself when closed; self reads
        // null afterwards if that happened.
        const QPointer<frmMain> self(&form);
        form.ShowTasks(selected);
        // The typed text is given back only to the same task, still selected after the rebuild;
        // otherwise it belonged to a task no longer shown.
        if (self && edited && selected != 0 && form.SelectedTaskID == selected)
            typed.restore(form);
        return;
    }

    // The same entries: change them in place, so the selection, the scroll position and the focus stay.
    const QHash<int, QString> repeats = taskcommands::repeatWords(form.TaskConnection(), tasks);
    for (int i = 0; i < tasks.size(); ++i) {
        QTreeWidgetItem* entry = list->topLevelItem(i);
        const store::Task& task = tasks[i];
        const QString rule = repeats.value(task.id);
        const QString spoken = resources::spokenTask(task.title, task.status, rule);
        // The spoken text is built from the title, the status and the repeat words, so one
        // comparison decides whether the entry's text and icon are rewritten at all.
        if (entry->data(0, Qt::AccessibleTextRole).toString() != spoken) {
            entry->setText(0, taskcommands::listedTitle(task.title, !rule.isEmpty()));
            entry->setIcon(0, resources::statusIcon(task.status));
            entry->setData(0, Qt::AccessibleTextRole, spoken);
        }
        // The details follow the file only while unedited. Each box is written only when it
        // differs, so an unchanged box keeps its cursor.
        if (task.id == form.SelectedTaskID && !detailsEdited(form)) {
            if (form.txtTitle->text() != task.title)
                form.txtTitle->setText(task.title);
            if (platform::textBoxText(form.txtDescription) != task.description)
                platform::setTextBoxText(form.txtDescription, task.description);
            form.ShowRepeat(task.id);
        }
    }
    // "T" is enabled only when the shown day is not today.
    form.cmdToday->setEnabled(day != platform::Clock::today());
    form.SetPastDueButton();
}

void mainScreenDayChanged(frmMain& form, const QDate& previous, const QDate& today)
{
    // Only a screen on the old today with nothing typed moves. Any other screen keeps its day and
    // gets a refresh.
    if (form.DTPicker1->date() == previous && !detailsEdited(form)) {
        form.DTPicker1->setDate(today);
        form.ShowTasks(0);
        return;
    }
    refreshMainScreen(form);
}
