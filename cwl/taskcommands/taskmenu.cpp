#include "cwl/taskcommands/taskmenu.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/task.h"
#include "cwl/store/transaction.h"
#include "cwl/taskcommands/frmnewduedate.h"
#include "cwl/taskcommands/frmrepeat.h"
#include "cwl/taskcommands/repeateditor.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/command.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"

#include <QDateEdit>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace taskcommands {

TaskMenu::TaskMenu(Kind kind, store::TaskConnection& connection, QWidget* owner, View view, TaskMenuItems& items)
    : QObject(owner), m_connection(connection), m_owner(owner), m_view(std::move(view)), m_items(items)
{
    build(kind);
    connectCommands();
}

void TaskMenu::build(Kind kind)
{
    //: Title of a task's pop-up menu (seldom shown; read by screen readers).
    m_items.mnuPopUp = new QMenu(tr("PopUp"), m_owner);
    m_items.mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    m_items.mnuMarkComplete = m_items.mnuPopUp->addAction(tr("Mark Complete"));
    if (kind == Kind::DayView) {
        m_items.mnuMarkSpecial = m_items.mnuPopUp->addAction(tr("Mark Special"));
        m_items.mnuMarkNotSpecial = m_items.mnuPopUp->addAction(tr("Mark Not Special"));
        m_items.mnuMarkIncomplete = m_items.mnuPopUp->addAction(tr("Mark Incomplete"));
    }
    m_items.mnuDeleteTask = m_items.mnuPopUp->addAction(tr("Delete Task"));
    // The task views take Delete on their lists; the menu shows the key, and takes it while it is open.
    m_items.mnuDeleteTask->setShortcut(QKeySequence::Delete);
    m_items.mnuDeleteTask->setShortcutContext(Qt::WidgetShortcut);
    m_items.mnuDeleteTask->setShortcutVisibleInContextMenu(true);
    m_items.mnuPopUp->addSeparator();
    m_items.mnuDueToday = m_items.mnuPopUp->addAction(tr("Due Today"));
    m_items.mnuDueTomorrow = m_items.mnuPopUp->addAction(tr("Due Tomorrow"));
    //: Submenu that moves the task 1 to 7 days later.
    QMenu* later = m_items.mnuPopUp->addMenu(tr("Procrastinate"));
    m_items.mnuProcrastinate = later->menuAction();
    for (int n = 1; n <= 7; ++n)
        m_items.mnuPro[n - 1] = later->addAction(tr("%n Day(s)", "later by", n));
    //: Menu item that opens a dialog to pick the task's new day; the past-due list's item has no dots.
    m_items.mnuNewDueDate =
        m_items.mnuPopUp->addAction(kind == Kind::DayView ? tr("Choose Due Date...") : tr("Choose Due Date"));
    m_items.mnuRepeat = m_items.mnuPopUp->addAction(tr("Repeat..."));
    m_items.mnuSkipThisTime = m_items.mnuPopUp->addAction(tr("Skip This Time"));
    m_items.mnuSkipThisTime->setVisible(false);
}

void TaskMenu::connectCommands()
{
    auto status = [this](QAction* item, const QString& word, bool keepSelection) {
        if (item) {
            connect(item, &QAction::triggered, this, [this, word, keepSelection]() {
                act([this, word](const QList<int>& ids) { setStatus(m_connection, ids, word); }, keepSelection);
            });
        }
    };
    // "Mark Complete" leaves the list on its first task; the others keep the task selected.
    status(m_items.mnuMarkComplete, store::StatusComplete, false);
    status(m_items.mnuMarkSpecial, store::StatusSpecial, true);
    status(m_items.mnuMarkNotSpecial, store::StatusIncomplete, true);
    status(m_items.mnuMarkIncomplete, store::StatusIncomplete, true);

    connect(m_items.mnuDueToday, &QAction::triggered, this, [this]() {
        act([this](const QList<int>& ids) { setDate(m_connection, ids, platform::Clock::today(), tr("Due Today")); },
            true);
    });
    connect(m_items.mnuDueTomorrow, &QAction::triggered, this, [this]() {
        act(
            [this](const QList<int>& ids) {
                setDate(m_connection, ids, platform::Clock::today().addDays(1), tr("Due Tomorrow"));
            },
            true);
    });
    for (int days = 1; days <= 7; ++days) {
        connect(m_items.mnuPro[days - 1], &QAction::triggered, this, [this, days]() {
            act(
                [this, days](const QList<int>& ids) {
                    for (int id : ids)
                        procrastinate(m_connection, id, days);
                },
                false);
        });
    }
    connect(m_items.mnuDeleteTask, &QAction::triggered, this,
            [this]() { platform::runCommand(m_owner, [this]() { deleteTask(); }); });
    connect(m_items.mnuNewDueDate, &QAction::triggered, this,
            [this]() { platform::runCommand(m_owner, [this]() { chooseDueDate(); }); });
    connect(m_items.mnuRepeat, &QAction::triggered, this,
            [this]() { platform::runCommand(m_owner, [this]() { chooseRepeat(); }); });
    connect(m_items.mnuSkipThisTime, &QAction::triggered, this, [this]() {
        act(
            [this](const QList<int>& ids) {
                for (int id : ids)
                    skipThisTime(m_connection, id);
            },
            true);
    });
    connect(m_items.mnuPopUp, &QMenu::aboutToShow, this, [this]() { showRepeatItems(); });
}

void TaskMenu::showRepeatItems()
{
    bool open = false;
    try {
        const int id = m_view.selectedTask();
        const std::optional<store::Task> task = store::AppFunctions::FindTask(m_connection, id);
        open = task && task->status.toUpper() != store::StatusComplete && store::RepeatRules::Get(m_connection, id);
    } catch (const store::StoreError&) {
        // The menu opens without the item; the file's failure shows when a command runs.
    }
    m_items.mnuSkipThisTime->setVisible(open);
}

void TaskMenu::SetPopUpMenuItems(const QString& status)
{
    const QList<QAction*> dates{m_items.mnuDueToday,   m_items.mnuDueTomorrow,  m_items.mnuProcrastinate,
                                m_items.mnuNewDueDate, m_items.mnuMarkComplete, m_items.mnuRepeat};
    for (QAction* item : dates)
        item->setVisible(true);
    const QString word = status.toUpper();
    auto show = [](QAction* item, bool visible) {
        if (item)
            item->setVisible(visible);
    };
    if (word == store::StatusSpecial) {
        show(m_items.mnuMarkNotSpecial, true);
        show(m_items.mnuMarkSpecial, false);
        show(m_items.mnuMarkIncomplete, false);
    } else if (word == store::StatusComplete) {
        show(m_items.mnuMarkNotSpecial, false);
        show(m_items.mnuMarkSpecial, false);
        show(m_items.mnuMarkIncomplete, true);
        for (QAction* item : dates)
            item->setVisible(false);
    } else {
        show(m_items.mnuMarkNotSpecial, false);
        show(m_items.mnuMarkSpecial, true);
        show(m_items.mnuMarkIncomplete, false);
    }
}

QList<int> TaskMenu::selectedTasks() const
{
    QList<int> ids;
    if (m_view.selectedTasks)
        ids = m_view.selectedTasks();
    if (ids.isEmpty())
        ids.append(m_view.selectedTask());
    return ids;
}

namespace {

// Makes change on the tasks as one undo step; several tasks in one transaction, so the file takes them at once.
void changeAll(store::TaskConnection& db, const QList<int>& ids, const std::function<void(const QList<int>&)>& change)
{
    ChangeGroup group;
    if (ids.size() == 1) {
        change(ids);
    } else {
        store::Transaction transaction(db);
        change(ids);
        transaction.commit();
    }
    group.commit();
}

} // namespace

void TaskMenu::act(const std::function<void(const QList<int>&)>& change, bool keepSelection)
{
    platform::runCommand(m_owner, [this, &change, keepSelection]() {
        if (!ready())
            return;
        const QList<int> ids = selectedTasks();
        changeAll(m_connection, ids, change);
        m_view.refresh(ids.first(), keepSelection);
    });
}

void TaskMenu::deleteTask()
{
    using platform::MessageBox;
    const QPointer<QObject> self(this);
    m_items.mnuPopUp->hide(); // still open when its Delete key was pressed
    if (!ready() || !self)
        return;
    const QList<int> ids = selectedTasks();
    // One question for all of them.
    //: %1 is the task's title.
    const QString question = ids.size() == 1 ? tr("Delete %1?").arg(m_view.deleteTitle())
                                             : tr("Delete these %n tasks?", nullptr, int(ids.size()));
    if (MessageBox::show(m_owner, question, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes || !self)
        return;
    changeAll(m_connection, ids, [this](const QList<int>& all) { deleteTasks(m_connection, all); });
    m_view.refresh(ids.first(), false);
}

void TaskMenu::chooseRepeat()
{
    const QPointer<QObject> self(this);
    if (!ready())
        return;
    const QList<int> ids = selectedTasks();
    const int id = ids.first();
    // The dialog shows the first task's rule; the rule set there goes to every selected task, as one step.
    ChangeGroup group;
    {
        frmRepeat dialog(m_connection, id, m_owner);
        if (dialog.exec() == QDialog::Accepted && ids.size() > 1) {
            const std::optional<store::RepeatRule> chosen = dialog.editor->rule();
            changeAll(m_connection, ids.mid(1), [this, &chosen](const QList<int>& others) {
                for (int other : others)
                    setRepeat(m_connection, other, chosen);
            });
        }
    }
    group.commit();
    if (self)
        m_view.refresh(id, true);
}

void TaskMenu::chooseDueDate()
{
    const QPointer<QObject> self(this);
    if (!ready())
        return;
    const QList<int> ids = selectedTasks();
    const int id = ids.first();
    // The dialog offers the first task's date; the date saved there goes to every selected task, as one step.
    // (No transaction is held open while the dialog waits for the user.)
    ChangeGroup group;
    {
        frmNewDueDate dialog(m_connection, m_owner);
        dialog.setTaskID(id);
        dialog.move(m_owner->pos() + platform::twipsPoint(500, 500));
        if (dialog.exec() == QDialog::Accepted && ids.size() > 1) {
            const QDate chosen = dialog.DTPicker1->date();
            changeAll(m_connection, ids.mid(1), [this, chosen](const QList<int>& others) {
                setDate(m_connection, others, chosen, tr("New Due Date"));
            });
        }
    }
    group.commit();
    // "Quit" from the tray may have unloaded the view while the dialog was open.
    if (self)
        m_view.refresh(id, true);
}

} // namespace taskcommands
