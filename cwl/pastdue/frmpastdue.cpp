#include "cwl/pastdue/frmpastdue.h"

#include "cwl/pastdue/pastduerefresh.h"
#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/repeatmarks.h"
#include "cwl/taskcommands/undoactions.h"
#include "platform/core/clock.h"
#include "platform/gui/command.h"
#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/twips.h"
#include "platform/gui/windowplace.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace Store = store::AppFunctions;
using platform::twipsToPixels;

namespace {

enum Column { DueDate, DaysLate, Title, Description, Status };

constexpr int SelectionPumpPasses = 8;

// The status column shows the stored word, in the user's language; the stored word stays what it is.
QString shownStatus(const QString& status)
{
    //: A task's status in the past-due list: still open.
    if (status == store::StatusIncomplete)
        return QCoreApplication::translate("frmPastDue", "INCOMPLETE", "task status");
    //: A task's status in the past-due list: an open task marked to stand out.
    if (status == store::StatusSpecial)
        return QCoreApplication::translate("frmPastDue", "SPECIAL", "task status");
    //: A task's status in the past-due list: done.
    if (status == store::StatusComplete)
        return QCoreApplication::translate("frmPastDue", "COMPLETE", "task status");
    return status;
}

} // namespace

frmPastDue::frmPastDue(store::TaskConnection& connection) : m_connection(connection)
{
    setObjectName(QStringLiteral("frmPastDue"));
    setWindowTitle(tr("Past Due Tasks"));
    setWindowIcon(resources::dayPlannerIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    lstTasks = new QTreeWidget(this);
    lstTasks->setObjectName(QStringLiteral("lstTasks"));
    lstTasks->setAccessibleName(tr("Past Due Tasks"));
    //: Column headings of the past-due list.
    lstTasks->setHeaderLabels({tr("Due Date"), tr("Days Late"), tr("Title"), tr("Description"), tr("Status")});
    lstTasks->setRootIsDecorated(false);
    lstTasks->setSortingEnabled(false);
    lstTasks->setAllColumnsShowFocus(true);
    // Shift, Ctrl and Ctrl+A select several tasks; the menu's commands act on all of them.
    lstTasks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTasks->header()->setSectionsClickable(false);
    // Columns fit their content, measured on the first rows only (thousands would slow the opening down).
    lstTasks->header()->setResizeContentsPrecision(200);
    lstTasks->viewport()->installEventFilter(this);

    taskcommands::TaskMenu::View view;
    view.selectedTask = [this]() { return selectedTaskId(); };
    view.selectedTasks = [this]() {
        QList<int> ids;
        for (int i = 0; i < lstTasks->topLevelItemCount(); ++i) {
            if (lstTasks->topLevelItem(i)->isSelected())
                ids.append(lstTasks->topLevelItem(i)->data(DueDate, Qt::UserRole).toInt());
        }
        return ids;
    };
    // After a command the row that follows the first task acted on is selected, so Space, Space walks the list.
    view.ready = [this]() {
        m_nextRow = 0;
        for (int i = 0; i < lstTasks->topLevelItemCount(); ++i) {
            if (lstTasks->topLevelItem(i)->isSelected()) {
                m_nextRow = i;
                break;
            }
        }
        return true;
    };
    view.deleteTitle = [this]() {
        const QList<QTreeWidgetItem*> selected = lstTasks->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text(Title);
    };
    view.refresh = [this](int, bool) {
        ShowPastDue();
        if (lstTasks->topLevelItemCount() > 0)
            lstTasks->setCurrentItem(lstTasks->topLevelItem(std::min(m_nextRow, lstTasks->topLevelItemCount() - 1)), 0,
                                     QItemSelectionModel::ClearAndSelect);
        lstTasks->setFocus();
    };
    m_taskMenu = new taskcommands::TaskMenu(taskcommands::TaskMenu::Kind::PastDue, m_connection, this, view, *this);
    mnuDelete = mnuDeleteTask;

    // Undo and redo by their keys; the list has no menu bar to show them in.
    auto* undo = new taskcommands::UndoActions(m_connection, this, [this](int taskId) {
        ShowPastDue();
        selectTask(taskId);
    });
    addActions({undo->undoAction, undo->redoAction});
    lstTasks->installEventFilter(this);

    // The designed size, larger with a larger font, so the columns still fit.
    const double grow = std::max(1.0, QFontMetrics(lstTasks->font()).height() / 17.0);
    resize(platform::twipsSize(9015, 3540) * grow);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    platform::restoreWindowPlace(*this);
    platform::FormRegistry::instance().add(this);

    platform::runCommand(this, [this]() { ShowPastDue(); });
    followChanges(*this, connection);
}

void frmPastDue::ShowPastDue()
{
    lstTasks->clear();
    const QDate today = platform::Clock::today();
    const QLocale locale;
    // Rows are added in one go: thousands of single insertions each notify the view.
    QList<QTreeWidgetItem*> rows;
    const QList<store::Task> tasks = Store::PastDueTasks(m_connection);
    const QHash<int, QString> repeats = taskcommands::repeatWords(m_connection, tasks);
    for (const store::Task& task : tasks) {
        auto* row = new QTreeWidgetItem;
        row->setText(DueDate, locale.toString(task.date, QLocale::ShortFormat));
        row->setData(DueDate, Qt::UserRole, task.id);
        // A day that does not read as a date leaves both date columns empty.
        if (task.date.isValid())
            row->setText(DaysLate, QString::number(task.date.daysTo(today)));
        const QString rule = repeats.value(task.id);
        row->setText(Title, taskcommands::listedTitle(task.title, !rule.isEmpty()));
        if (!rule.isEmpty()) {
            //: %1 says how the task repeats, e.g. "every 2 weeks on Monday".
            row->setToolTip(Title, tr("Repeats %1").arg(rule));
            //: A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.
            row->setData(Title, Qt::AccessibleTextRole, tr("%1, repeats %2").arg(task.title, rule));
        }
        row->setText(Description, task.description);
        row->setText(Status, shownStatus(task.status));
        rows.append(row);
    }
    lstTasks->addTopLevelItems(rows);
    fitColumns();
}

void frmPastDue::fitColumns()
{
    // Dates, days and status words in full; the two texts up to a share of the window that leaves the status
    // column in view at the window's first size.
    const int textLimit = lstTasks->fontMetrics().averageCharWidth() * 22;
    for (int column = DueDate; column <= Status; ++column) {
        lstTasks->resizeColumnToContents(column);
        if ((column == Title || column == Description) && lstTasks->columnWidth(column) > textLimit)
            lstTasks->setColumnWidth(column, textLimit);
    }
}

void frmPastDue::lstTasks_MouseDown(Qt::MouseButton button, const QPoint& point)
{
    if (button != Qt::RightButton)
        return;
    // A fixed point inside the first column, so a press anywhere across a row picks that row.
    QTreeWidgetItem* row = lstTasks->itemAt(QPoint(twipsToPixels(100), point.y()));
    // A press on one of several selected rows keeps them all selected.
    if (row && row->isSelected() && lstTasks->selectedItems().size() > 1)
        lstTasks->selectionModel()->setCurrentIndex(lstTasks->indexFromItem(row), QItemSelectionModel::NoUpdate);
    else if (row)
        lstTasks->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
    else
        lstTasks->clearSelection();
    const QPointer<frmPastDue> self(this);
    platform::pumpEvents(SelectionPumpPasses);
    if (self && !lstTasks->selectedItems().isEmpty())
        platform::popUpMenu(mnuPopUp, lstTasks->viewport()->mapToGlobal(point));
}

bool frmPastDue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstTasks && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        QTreeWidgetItem* row = lstTasks->currentItem();
        if (!row || !row->isSelected())
            row = lstTasks->selectedItems().value(0);
        if (key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier)) {
            // As a right press on the selected row; with no row selected no menu opens.
            if (row)
                lstTasks_MouseDown(Qt::RightButton, lstTasks->visualItemRect(row).center());
            return true;
        }
        if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Space)) {
            // Space completes the task: a past-due task is never complete already.
            if (row)
                (key.key() == Qt::Key_Delete ? mnuDelete : mnuMarkComplete)->trigger();
            return true;
        }
    } else if (watched == lstTasks && event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true; // the Menu key also arrives as a key press, handled above
    }
    if (watched == lstTasks->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            lstTasks_MouseDown(Qt::RightButton, mouse->position().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPastDue::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize outer = frameGeometry().size();
    const int width = outer.width() - twipsToPixels(150);
    const int height = outer.height() - twipsToPixels(550);
    // A minimised or very small window gives negative sizes; the list keeps its last size then.
    if (width >= 0 && height >= 0)
        lstTasks->setGeometry(0, 0, width, height);
}

void frmPastDue::selectTask(int taskId)
{
    for (int i = 0; i < lstTasks->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstTasks->topLevelItem(i);
        if (row->data(DueDate, Qt::UserRole).toInt() == taskId)
            lstTasks->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
    }
    lstTasks->setFocus();
}

int frmPastDue::selectedTaskId() const
{
    const QTreeWidgetItem* row = lstTasks->currentItem();
    if (!row || !row->isSelected())
        row = lstTasks->selectedItems().value(0);
    return row ? row->data(DueDate, Qt::UserRole).toInt() : 0;
}

void frmPastDue::done(int result)
{
    platform::saveWindowPlace(*this);
    QDialog::done(result);
}
