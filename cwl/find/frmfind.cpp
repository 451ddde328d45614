/*
 * A window that finds tasks by words in their title or description: each change of the text goes
 * to a BackgroundSearch, and its answers come back through showAnswer into the FindResultsModel
 * that the tree view shows. An Enter or Down arrow pressed before the answer arrives is remembered
 * in a flag, and showAnswer acts on it. A task menu made with the window's own connection works on
 * the selected row. Its changes, and the callbacks given to the ViewFollower, make the window read
 * the file again or search again.
 */
#include "cwl/find/frmfind.h"

#include "cwl/find/findresultsmodel.h"
#include "cwl/live/viewfollower.h"
#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "platform/core/clock.h"
#include "platform/gui/command.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace find {

// m_connection serves the task menu and the status lookups. The background search gets only its
// path, because it makes its own connection on its own thread.
frmFind::frmFind(const QString& databasePath, ShowTask showTask, QWidget* parent)
    : QWidget(parent, Qt::Window), m_connection(databasePath), m_showTask(std::move(showTask))
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find Tasks"));
    setWindowIcon(resources::dayPlannerIcon());
    // Closing the window, Escape included, deletes it. The BackgroundSearch is its child, so its
    // thread is stopped with it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Find:"), this);
    row->addWidget(label);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    txtFind->setPlaceholderText(tr("Words in a title or description"));
    //: Screen readers' name of the box where the words to find are typed.
    txtFind->setAccessibleName(tr("Find"));
    // The box's clear button is a control of its own to a screen reader.
    if (auto* clear = txtFind->findChild<QToolButton*>())
        //: Screen readers' name of the button that empties the find box.
        clear->setAccessibleName(tr("Clear"));
    label->setBuddy(txtFind);
    row->addWidget(txtFind, 1);
    outer->addLayout(row);

    results = new FindResultsModel(this);
    lstResults = new QTreeView(this);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setAccessibleName(tr("Tasks found"));
    lstResults->setModel(results);
    lstResults->setRootIsDecorated(false);
    // Equal rows let the view place ten thousand of them without asking for each one's size.
    lstResults->setUniformRowHeights(true);
    lstResults->setAllColumnsShowFocus(true);
    lstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lstResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstResults->setIconSize(QSize(16, 16));
    lstResults->header()->setSectionsClickable(false);
    lstResults->header()->setStretchLastSection(true);
    // Only the first three columns get a width; Description, the last, stretches to fill what is
    // left.
    const int widths[] = {220, 85, 70};
    for (int column = 0; column < 3; ++column)
        lstResults->setColumnWidth(column, widths[column]);
    outer->addWidget(lstResults, 1);

    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    outer->addWidget(lblFound);

    resize(620, 360);

    // Every keystroke asks again. BackgroundSearch keeps only the newest text, so fast typing
    // queues no searches.
    connect(txtFind, &QLineEdit::textChanged, this, [this]() { platform::runCommand(this, [this]() { search(); }); });
    connect(lstResults, &QTreeView::doubleClicked, this,
            [this]() { platform::runCommand(this, [this]() { showSelected(); }); });
    // Both filters lead to eventFilter, which takes Enter, Down, the menu keys and Escape before
    // the widgets see them.
    txtFind->installEventFilter(this);
    lstResults->installEventFilter(this);

    taskcommands::TaskMenu::View view;
    view.selectedTask = [this]() { return selectedTaskId(); };
    view.deleteTitle = [this]() {
        const QModelIndex current = lstResults->currentIndex();
        return current.isValid() ? results->index(current.row(), FindResultsModel::Title).data().toString() : QString();
    };
    // The window's own change: read it back at once rather than on the watcher's next look.
    view.refresh = [this](int, bool) { reload(); };
    m_taskMenu = new taskcommands::TaskMenu(taskcommands::TaskMenu::Kind::DayView, m_connection, this, view, *this);
    lstResults->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstResults, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex under = lstResults->indexAt(at);
        if (under.isValid())
            lstResults->setCurrentIndex(under);
        openTaskMenu(at);
    });

    // The handlers run on this window's thread, because BackgroundSearch posts them queued to
    // itself, and it is a child of this window.
    m_search = new BackgroundSearch(
        m_connection.path(), [this](const BackgroundSearch::Answer& answer) { showAnswer(answer); },
        [this](const QString& message) {
            platform::MessageBox::show(this, message, platform::MessageBox::OkOnly, platform::MessageBox::Critical);
        },
        this);
    new live::ViewFollower(this, m_connection,
                           {[this]() { reload(); }, [this](const QDate&, const QDate&) { search(); }});
    // Asks for the box's current text at once, so the first answer is shown as soon as the file
    // has been read.
    search();
}

frmFind::~frmFind() = default;

void frmFind::search()
{
    m_search->search(txtFind->text());
}

void frmFind::reload()
{
    m_search->reload();
}

bool frmFind::searching() const
{
    return m_search->busy();
}

void frmFind::showAnswer(const BackgroundSearch::Answer& answer)
{
    // The model keeps the index it shows until the new one replaces it, so the selection can still be read.
    const int keep = selectedTaskId();
    results->setResults(answer.index, answer.matches, platform::Clock::today());
    const int found = results->rowCount();
    // The count is left out when TaskIndex::words finds no words in the text, such as when the box
    // is empty.
    if (TaskIndex::words(answer.text).isEmpty())
        lblFound->clear();
    else if (found == 0)
        lblFound->setText(tr("No tasks found"));
    else
        lblFound->setText(tr("%n task(s) found", nullptr, found));
    lstResults->setAccessibleDescription(lblFound->text());
    // A keep of 0 means nothing was selected. When the kept task is no longer among the matches,
    // rowOf gives -1 and select ignores it.
    if (keep != 0)
        select(results->rowOf(keep));

    // Both flags are cleared on every answer, so a remembered key acts once, on the first answer
    // after it. Showing the task takes precedence over entering the list.
    const bool show = std::exchange(m_showWhenFound, false);
    const bool intoList = std::exchange(m_enterListWhenFound, false);
    if (show)
        platform::runCommand(this, [this]() { showSelected(); });
    else if (intoList && found > 0)
        enterList();
}

void frmFind::enterList()
{
    // From the box straight into the list, on the first task (or the one already selected).
    if (selectedTaskId() == 0)
        select(0);
    lstResults->setFocus();
}

void frmFind::select(int row)
{
    // A -1 from rowOf lands here and leaves the current row as it is.
    if (row < 0)
        return;
    const QModelIndex index = results->index(row, 0);
    lstResults->setCurrentIndex(index);
    lstResults->scrollTo(index);
}

int frmFind::selectedTaskId() const
{
    const QModelIndexList rows = lstResults->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : results->taskId(rows.first().row());
}

void frmFind::showSelected()
{
    const QModelIndexList rows = lstResults->selectionModel()->selectedRows();
    // With no selection the first row is shown. An empty list stops at the check below, since 0 is
    // not less than a row count of 0.
    const int row = rows.isEmpty() ? 0 : rows.first().row();
    if (row >= results->rowCount())
        return;
    if (m_showTask)
        m_showTask(results->taskId(row), results->taskDate(row));
}

void frmFind::openTaskMenu(const QPoint& at)
{
    const int taskId = selectedTaskId();
    if (taskId == 0)
        return;
    QString status;
    // When runCommand reports that the status lookup failed, no menu opens.
    if (!platform::runCommand(this, [&]() { status = store::AppFunctions::GetTaskStatus(m_connection, taskId); }))
        return;
    m_taskMenu->SetPopUpMenuItems(status);
    platform::popUpMenu(mnuPopUp, lstResults->viewport()->mapToGlobal(at));
}

bool frmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Returning true keeps the key from reaching the box or the list, so Enter does nothing
    // further there.
    if (enter && (watched == txtFind || watched == lstResults)) {
        // Typed and pressed at once: the task is shown as soon as the search for the text typed answers.
        if (watched == txtFind && searching())
            m_showWhenFound = true;
        else
            platform::runCommand(this, [this]() { showSelected(); });
        return true;
    }
    if (watched == txtFind && key->key() == Qt::Key_Down) {
        // Down in the box waits for a pending answer. Otherwise it enters the list only when there
        // is a row, and it is always taken from the box.
        if (searching())
            m_enterListWhenFound = true;
        else if (results->rowCount() > 0)
            enterList();
        return true;
    }
    const bool menuKey =
        key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (watched == lstResults && menuKey) {
        // The menu key opens the menu at the centre of the current row. That point is in viewport
        // coordinates, the same ones a right click gives openTaskMenu.
        openTaskMenu(lstResults->visualRect(lstResults->currentIndex()).center());
        return true;
    }
    // Escape closes the window from either the box or the list.
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace find
