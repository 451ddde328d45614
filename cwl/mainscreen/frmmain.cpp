#include "cwl/mainscreen/frmmain.h"

#include "cwl/autostart/autostart.h"
#include "cwl/help/helpcommands.h"
#include "cwl/mainscreen/findmenu.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/mainscreen/mainscreenaccessibility.h"
#include "cwl/mainscreen/mainscreenrefresh.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/reminders/remindermenu.h"
#include "cwl/resources/icons.h"
#include "cwl/resources/statuswords.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/calendarfilemenu.h"
#include "cwl/sync/frmsyncsettings.h"
#include "cwl/taskcommands/repeatmarks.h"
#include "cwl/taskcommands/taskchanges.h"
#include "cwl/taskcommands/undoactions.h"
#include "platform/core/clock.h"
#include "platform/core/language.h"
#include "platform/gui/command.h"
#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/notifyicon.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/textboxtext.h"
#include "platform/gui/twips.h"
#include "platform/gui/windowplace.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::MessageBox;
using platform::twipsToPixels;
namespace Store = store::AppFunctions;

namespace {

constexpr int EventPumpPasses = 4;

int entryTaskId(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).toInt();
}

} // namespace

frmMain::frmMain() : frmMain(store::TaskConnection::defaultPath()) {}

frmMain::frmMain(const QString& databasePath)
    : m_connection(std::make_unique<store::TaskConnection>(databasePath, store::TaskConnection::WindowBusyWaitMs))
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_connection->setErrorSink([this](const QString& message) { MessageBox::show(this, message); });

    buildWindow();
    buildMenus();
    connectCommands();
    platform::FormRegistry::instance().add(this);

    DTPicker1->setDate(platform::Clock::today());
    ShowTasks(0);
    nameControls(*this);
    followChanges(*this);
    // Once the window is up (and the icon has been offered to the desktop): where nothing shows the icon, say
    // once how to come back to a hidden window.
    QTimer::singleShot(0, this, [this]() {
        static bool told = false;
        if (told || !platform::NotifyIcon::iconsUnseen())
            return;
        told = true;
        lblBackground->setText(
            tr("This desktop has no notification area: \"Hide\" puts this window into the task bar, "
               "Chorewell keeps running in the background, and starting Chorewell again brings it back."));
        lblBackground->show();
    });
    // Said once, as the window opens, rather than at the first change that fails.
    if (m_connection->isReadOnly()) {
        QTimer::singleShot(0, this, [this] {
            MessageBox::show(this,
                             //: %1 is the task database's file path.
                             tr("The task database %1 can only be read: new tasks and changes to tasks "
                                "cannot be saved.")
                                 .arg(m_connection->path()),
                             MessageBox::OkOnly, MessageBox::Warning);
        });
    }
}

frmMain::~frmMain() = default;

void frmMain::buildWindow()
{
    setWindowTitle(QStringLiteral("Chorewell"));
    setWindowIcon(resources::dayPlannerIcon());

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout;
    //: Label of the box that picks the day shown.
    auto* lblDate = new QLabel(tr("Date"), central);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    top->addWidget(lblDate);
    DTPicker1 = new QDateEdit(central);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(platform::language::pickerFormat());
    DTPicker1->setCalendarPopup(true);
    // The designed width, or wider where the desktop's font needs it for the whole date.
    DTPicker1->setMinimumWidth(std::max(twipsToPixels(1575), DTPicker1->sizeHint().width()));
    top->addWidget(DTPicker1);

    auto smallButton = [central](const QString& name, const QString& text, const QString& tip) {
        auto* button = new QPushButton(text, central);
        button->setObjectName(name);
        button->setToolTip(tip);
        // Square, and large enough for its letter in the desktop's font; wider where a language's letters are.
        const int side = std::max(26, button->fontMetrics().height() + 10);
        button->setFixedSize(std::max(side, button->fontMetrics().horizontalAdvance(text) + 10), side);
        return button;
    };
    // The arrows point the way the days run: in a right-to-left language the earlier day is on the right.
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    const QString earlier = rightToLeft ? QStringLiteral(">") : QStringLiteral("<");
    const QString later = rightToLeft ? QStringLiteral("<") : QStringLiteral(">");
    //: The button that goes to the day before the one shown (its text is "<").
    cmdPrev = smallButton(QStringLiteral("cmdPrev"), earlier, tr("Previous Day"));
    //: One letter on a small square button that goes to today: the first letter of "Today".
    cmdToday = smallButton(QStringLiteral("cmdToday"), tr("T"), tr("Today"));
    //: The button that goes to the day after the one shown (its text is ">").
    cmdNext = smallButton(QStringLiteral("cmdNext"), later, tr("Next Day"));
    top->addWidget(cmdPrev);
    top->addWidget(cmdToday);
    top->addWidget(cmdNext);
    top->addSpacing(6);

    //: Button: adds a new task.
    cmdAddNew = new QPushButton(tr("Add New"), central);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    top->addWidget(cmdAddNew);
    //: Button that opens the list of overdue tasks (its text becomes "N Past Due" once counted).
    cmdPastDue = new QPushButton(tr("Past Due"), central);
    cmdPastDue->setObjectName(QStringLiteral("cmdPastDue"));
    cmdPastDue->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 0, 0); color: white;"
                                             " font-weight: bold; border: 1px solid rgb(128, 0, 0);"
                                             " border-radius: 3px; padding: 3px 10px; }"
                                             "QPushButton:pressed { background-color: rgb(190, 0, 0); }"));
    top->addWidget(cmdPastDue);
    top->addStretch();
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    tvwTasks = new QTreeWidget(central);
    tvwTasks->setObjectName(QStringLiteral("tvwTasks"));
    tvwTasks->setHeaderHidden(true);
    tvwTasks->setRootIsDecorated(false);
    tvwTasks->setIconSize(QSize(32, 32));
    tvwTasks->setUniformRowHeights(true);
    tvwTasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Shift, Ctrl and Ctrl+A select several tasks; the task menu's commands act on all of them.
    tvwTasks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvwTasks->setTextElideMode(Qt::ElideRight);
    tvwTasks->setMinimumSize(twipsToPixels(3375), twipsToPixels(3255));
    tvwTasks->viewport()->installEventFilter(this);
    tvwTasks->installEventFilter(this);
    body->addWidget(tvwTasks, 2);

    //: Frame around the selected task's title and description.
    Frame1 = new QGroupBox(tr("Details"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setMinimumHeight(twipsToPixels(3255));
    auto* details = new QVBoxLayout(Frame1);
    auto* titleRow = new QHBoxLayout;
    auto* lblTitle = new QLabel(tr("Title:"), Frame1);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    titleRow->addWidget(lblTitle);
    txtTitle = new QLineEdit(Frame1);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    platform::allowAnyLength(txtTitle);
    titleRow->addWidget(txtTitle);
    details->addLayout(titleRow);
    //: Label above a task's description box.
    auto* lblDescription = new QLabel(tr("Description"), Frame1);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    details->addWidget(lblDescription);
    txtDescription = new QPlainTextEdit(Frame1);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescription->setTabChangesFocus(true); // Tab goes on to "Update"
    details->addWidget(txtDescription);
    auto* updateRow = new QHBoxLayout;
    lblRepeat = new QLabel(Frame1);
    lblRepeat->setObjectName(QStringLiteral("lblRepeat"));
    // Named for screen readers (a label without text takes the frame's name), its words the description; shown
    // only for a repeating task, keeping its place meanwhile.
    //: Screen readers' name of the line that says how the selected task repeats.
    lblRepeat->setAccessibleName(tr("Repeats"));
    QSizePolicy keepLabel = lblRepeat->sizePolicy();
    keepLabel.setRetainSizeWhenHidden(true);
    lblRepeat->setSizePolicy(keepLabel);
    lblRepeat->hide();
    updateRow->addWidget(lblRepeat, 1);
    //: Button: saves the edited title and description of the selected task.
    cmdUpdate = new QPushButton(tr("Update"), Frame1);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    updateRow->addWidget(cmdUpdate);
    details->addLayout(updateRow);
    // Keep the row's height while "Update" is hidden.
    QSizePolicy keep = cmdUpdate->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    cmdUpdate->setSizePolicy(keep);
    body->addWidget(Frame1, 3);
    outer->addLayout(body, 1);

    lblBackground = new QLabel(central);
    lblBackground->setObjectName(QStringLiteral("lblBackground"));
    lblBackground->setWordWrap(true);
    lblBackground->hide();
    outer->addWidget(lblBackground);

    setCentralWidget(central);
    // At the default font the window has its designed size; a larger font, or the user, makes it larger, and the
    // list and the description take the room.
    resize(platform::twipsSize(8265, 3990).expandedTo(central->sizeHint()) + QSize(0, menuBar()->sizeHint().height()));
    platform::restoreWindowPlace(*this);
}

void frmMain::buildMenus()
{
    //: Menu bar.
    QMenu* file = menuBar()->addMenu(tr("File"));
    mnuAddNew = file->addAction(tr("Add New Task..."));
    mnuAddNew->setShortcut(QKeySequence::New);
    file->addSeparator();
    //: Menu item: hides the main window (Chorewell keeps running).
    mnuHide = file->addAction(tr("Hide"));
    mnuHide->setShortcut(Qt::Key_Escape);
    mnuExit = file->addAction(tr("Quit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    //: Menu bar.
    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    m_undoActions = new taskcommands::UndoActions(
        *m_connection, this, [this](int taskId) { showTask(taskId); }, [this]() { return SaveDetails(); });
    edit->addActions({m_undoActions->undoAction, m_undoActions->redoAction});

    //: Menu bar: the menu of further commands (help, auto-start, about, find, sync...).
    QMenu* extras = menuBar()->addMenu(tr("Extras"));
    mnuShowHelp = extras->addAction(tr("Show Help"));
    mnuShowHelp->setShortcut(QKeySequence::HelpContents);
    extras->addSeparator();
    mnuAutoStart = extras->addAction(tr("Auto-Start Options"));
    extras->addSeparator();
    //: Menu item: opens the About window.
    mnuAbout = extras->addAction(tr("About"));
    find::addMenuItems(extras, this);
    calendarfiles::addCalendarFileItems(extras, this, *m_connection, [this]() { ShowTasks(SelectedTaskID); });
    reminders::addMenuItems(extras);
    syncsettings::addSyncSettingsItem(extras, this);

    taskcommands::TaskMenu::View view;
    view.selectedTask = [this]() { return SelectedTaskID; };
    view.selectedTasks = [this]() { return SelectedTaskIDs(); };
    view.ready = [this]() { return SaveDetails(); };
    view.deleteTitle = [this]() { return txtTitle->text(); }; // the unsaved edit, as the box shows it
    view.refresh = [this](int taskId, bool keepSelection) {
        ShowTasks(keepSelection ? taskId : 0);
        tvwTasks->setFocus();
    };
    m_taskMenu = new taskcommands::TaskMenu(taskcommands::TaskMenu::Kind::DayView, *m_connection, this, view, *this);

    //: Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).
    mnuNewTaskPopUp = new QMenu(tr("New Task PopUp"), this);
    mnuNewTaskPopUp->setObjectName(QStringLiteral("mnuNewTaskPopUp"));
    //: Pop-up menu item: adds a new task.
    mnuAddNewPopUp = mnuNewTaskPopUp->addAction(tr("Add New"));
}

void frmMain::connectCommands()
{
    // Every command runs through runCommand: a database failure ends it with a message, never a crash.
    auto command = [this](auto body) {
        return [this, body]() { platform::runCommand(this, [this, body]() { (this->*body)(); }); };
    };
    connect(cmdPrev, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { moveToDay(DTPicker1->date().addDays(-1)); }); });
    connect(cmdNext, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { moveToDay(DTPicker1->date().addDays(1)); }); });
    connect(cmdToday, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { moveToDay(platform::Clock::today()); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, command(&frmMain::cmdUpdate_Click));
    // Return in the title box saves, as "Update" does.
    connect(txtTitle, &QLineEdit::returnPressed, this, [this]() {
        if (SelectedTaskID != 0 && !cmdUpdate->isHidden())
            platform::runCommand(this, [this]() { cmdUpdate_Click(); });
    });
    connect(cmdAddNew, &QPushButton::clicked, this, command(&frmMain::AddNewTask));
    connect(mnuAddNew, &QAction::triggered, this, command(&frmMain::AddNewTask));
    connect(mnuAddNewPopUp, &QAction::triggered, this, command(&frmMain::AddNewTask));
    connect(cmdPastDue, &QPushButton::clicked, this, command(&frmMain::showPastDue));
    connect(mnuHide, &QAction::triggered, this, command(&frmMain::hide_Click));
    connect(mnuExit, &QAction::triggered, this, command(&frmMain::quit));
    connect(mnuAutoStart, &QAction::triggered, this, command(&frmMain::autoStartOptions));
    connect(mnuShowHelp, &QAction::triggered, this, [this]() { platform::runCommand(this, help::ShowHelp); });
    connect(mnuAbout, &QAction::triggered, this, [this]() { platform::runCommand(this, help::ShowAbout); });

    // The day buttons' keys: Alt+Left, Alt+Right, Alt+Home (a button that is off, "T" on today, does nothing).
    const std::pair<QPushButton*, QKeySequence> dayKeys[] = {{cmdPrev, QKeySequence(Qt::ALT | Qt::Key_Left)},
                                                             {cmdNext, QKeySequence(Qt::ALT | Qt::Key_Right)},
                                                             {cmdToday, QKeySequence(Qt::ALT | Qt::Key_Home)}};
    for (const auto& [button, keys] : dayKeys) {
        auto* key = new QAction(button->toolTip(), this);
        key->setShortcut(keys);
        addAction(key);
        connect(key, &QAction::triggered, this, [this, button]() {
            button->click();
            tvwTasks->setFocus();
        });
    }

    // F10 opens the menu bar's first menu, from where the arrow keys reach every menu (the menus' names carry no
    // access keys).
    //: A keyboard command (F10) that opens the menu bar; not in any menu.
    auto* menus = new QAction(tr("Menus"), this);
    menus->setShortcut(Qt::Key_F10);
    addAction(menus);
    connect(menus, &QAction::triggered, this, [this]() { menuBar()->setActiveAction(menuBar()->actions().first()); });

    // The calendar drop-down closing is the picker's CloseUp; typing a date changes nothing by itself. The picker
    // makes its drop-down only when first asked for it (it costs more than the rest of the window together), so
    // the drop-down is watched from the moment it is made.
    DTPicker1->installEventFilter(this);
}

void frmMain::ShowTasks(int m_SelectTaskID)
{
    const int generation = ++m_generation;
    tvwTasks->clear();
    txtTitle->clear();
    txtDescription->clear();
    txtTitle->setModified(false);
    txtDescription->document()->setModified(false);
    cmdUpdate->hide();
    ShowRepeat(0);

    const QDate day = DTPicker1->date();
    if (!day.isValid()) {
        enableDetails(false);
        return;
    }
    m_shownDay = day;

    cmdToday->setEnabled(day != platform::Clock::today());
    setWindowTitle(QStringLiteral("Chorewell      ") + platform::language::longDate(day));

    const QList<store::Task> tasks = Store::DayTasks(*m_connection, day);
    const QHash<int, QString> repeats = taskcommands::repeatWords(*m_connection, tasks);
    for (const store::Task& task : tasks) {
        const QString rule = repeats.value(task.id);
        auto* entry = new QTreeWidgetItem(tvwTasks, {taskcommands::listedTitle(task.title, !rule.isEmpty())});
        entry->setToolTip(0, task.title); // shown only when the title is cut off
        entry->setIcon(0, resources::statusIcon(task.status));
        entry->setData(0, Qt::UserRole, task.id);
        entry->setData(0, Qt::AccessibleTextRole, resources::spokenTask(task.title, task.status, rule));
    }

    SetPastDueButton();

    tvwTasks->setCurrentItem(nullptr);
    tvwTasks->clearSelection();
    SelectedTaskID = 0;

    for (int i = 0; i < tvwTasks->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = tvwTasks->topLevelItem(i);
        if (entryTaskId(entry) == m_SelectTaskID && !selectEntry(entry, generation))
            return;
    }
    if (tvwTasks->selectedItems().isEmpty() && tvwTasks->topLevelItemCount() > 0 &&
        !selectEntry(tvwTasks->topLevelItem(0), generation))
        return;
    enableDetails(!cmdUpdate->isHidden());
}

// Selects an entry the way a click does and shows its details. Returns false when the event pump ran
// another refresh (or closed the window) meanwhile, so the caller's entries are gone.
bool frmMain::selectEntry(QTreeWidgetItem* entry, int generation)
{
    const QPointer<frmMain> self(this);
    const int taskId = entryTaskId(entry);
    // Selecting an entry replaces the selection, as a click does.
    tvwTasks->setCurrentItem(entry, 0, QItemSelectionModel::ClearAndSelect);
    platform::pumpEvents(EventPumpPasses);
    if (!self || m_generation != generation)
        return false;
    tvwTasks->setCurrentItem(entry, 0, QItemSelectionModel::ClearAndSelect);
    platform::pumpEvents(EventPumpPasses);
    if (!self || m_generation != generation)
        return false;
    DisplayTaskDetails(taskId);
    return true;
}

void frmMain::DisplayTaskDetails(int taskId)
{
    SelectedTaskID = taskId;
    if (const auto task = Store::FindTask(*m_connection, taskId)) {
        txtTitle->setText(task->title);
        txtTitle->setCursorPosition(0); // a long title shows its start
        platform::setTextBoxText(txtDescription, task->description);
        cmdUpdate->show();
        ShowRepeat(taskId);
    } else {
        txtTitle->clear();
        txtDescription->clear();
        cmdUpdate->hide();
        ShowRepeat(0);
    }
    txtTitle->setModified(false);
    txtDescription->document()->setModified(false);
    enableDetails(!cmdUpdate->isHidden());
}

bool frmMain::detailsEdited() const
{
    return SelectedTaskID != 0 && (txtTitle->isModified() || txtDescription->document()->isModified());
}

void frmMain::enableDetails(bool enabled)
{
    txtTitle->setEnabled(enabled);
    txtDescription->setEnabled(enabled);
}

bool frmMain::SaveDetails()
{
    if (!detailsEdited())
        return true;
    if (txtTitle->text().isEmpty()) {
        MessageBox::show(this, tr("Please Enter A Title"));
        txtTitle->setFocus();
        return false;
    }
    // A task that no longer exists is simply not updated.
    taskcommands::updateTitleAndDescription(*m_connection, SelectedTaskID, txtTitle->text(),
                                            platform::textBoxText(txtDescription));
    txtTitle->setModified(false);
    txtDescription->document()->setModified(false);
    return true;
}

QList<int> frmMain::SelectedTaskIDs() const
{
    QList<int> ids;
    for (int i = 0; i < tvwTasks->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* entry = tvwTasks->topLevelItem(i);
        if (entry->isSelected())
            ids.append(entryTaskId(entry));
    }
    return ids;
}

void frmMain::ShowRepeat(int taskId)
{
    const QString words = taskId == 0 ? QString() : taskcommands::repeatWords(*m_connection, taskId);
    //: %1 says how the task repeats, e.g. "every 2 weeks on Monday".
    const QString text = words.isEmpty() ? QString() : tr("Repeats %1").arg(words);
    lblRepeat->setText(text);
    lblRepeat->setToolTip(text);
    lblRepeat->setAccessibleDescription(words);
    lblRepeat->setVisible(!text.isEmpty());
}

void frmMain::SetPastDueButton()
{
    const int count = Store::CountPastDueTasks(*m_connection);
    if (count != 0) {
        //: The button that opens the list of overdue tasks; %n is how many there are.
        cmdPastDue->setText(tr("%n Past Due", nullptr, count));
        cmdPastDue->show();
    } else {
        cmdPastDue->hide();
    }
}

void frmMain::SetPopUpMenuItems()
{
    m_taskMenu->SetPopUpMenuItems(Store::GetTaskStatus(*m_connection, SelectedTaskID));
}

void frmMain::openPopup(QMenu* menu)
{
    platform::popUpMenu(menu, tvwTasks->viewport()->mapToGlobal(QPoint(LastMouseX, LastMouseY)));
}

void frmMain::tvwTasks_MouseDown(Qt::MouseButton button, const QPoint& point)
{
    // Each step may fail on its own (the list can change under the event pump); none ends the handler.
    const QPointer<frmMain> self(this);
    LastMouseX = point.x();
    LastMouseY = point.y();
    QTreeWidgetItem* entry = tvwTasks->itemAt(point);
    if (!entry) {
        if (button == Qt::RightButton)
            openPopup(mnuNewTaskPopUp);
        return;
    }
    // Leaving the task saves what was typed for it; a refused save stays on it.
    if (entryTaskId(entry) != SelectedTaskID) {
        bool saved = false;
        platform::runCommand(this, [&]() { saved = SaveDetails(); });
        if (!self)
            return;
        if (!saved) {
            reselectShown();
            return;
        }
    }
    const int generation = m_generation;
    // A right press on one of several selected tasks keeps them all selected, for the menu's commands.
    const bool keepSelection = button == Qt::RightButton && entry->isSelected() && tvwTasks->selectedItems().size() > 1;
    bool shown = false;
    platform::runCommand(this, [&]() {
        if (keepSelection)
            tvwTasks->selectionModel()->setCurrentIndex(tvwTasks->indexFromItem(entry), QItemSelectionModel::NoUpdate);
        else
            tvwTasks->setCurrentItem(entry, 0, QItemSelectionModel::ClearAndSelect);
        platform::pumpEvents(EventPumpPasses);
        if (!self || m_generation != generation)
            return;
        QTreeWidgetItem* current = tvwTasks->currentItem();
        platform::pumpEvents(EventPumpPasses);
        if (!self || m_generation != generation || !current || !current->isSelected())
            return;
        DisplayTaskDetails(entryTaskId(current));
        shown = true;
    });
    if (!self || !shown || button != Qt::RightButton)
        return;
    if (platform::runCommand(this, [this]() { SetPopUpMenuItems(); }))
        openPopup(mnuPopUp);
}

void frmMain::tvwTasks_DblClick()
{
    tvwTasks_MouseDown(Qt::RightButton, QPoint(LastMouseX, LastMouseY));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvwTasks->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() == Qt::RightButton) {
                tvwTasks_MouseDown(Qt::RightButton, at);
                return true;
            }
            if (mouse->button() == Qt::LeftButton) {
                // Let the list take focus and track the press first. With Shift or Ctrl the list extends the
                // selection itself, and the details follow the entry pressed.
                const QPointer<frmMain> self(this);
                const bool extending = mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
                QMetaObject::invokeMethod(
                    this,
                    [self, at, extending]() {
                        if (!self)
                            return;
                        if (extending)
                            self->showCurrentEntry();
                        else
                            self->tvwTasks_MouseDown(Qt::LeftButton, at);
                    },
                    Qt::QueuedConnection);
                return false;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            tvwTasks_DblClick();
            return true;
        }
    } else if (watched == tvwTasks && event->type() == QEvent::KeyPress) {
        if (tvwTasks_KeyDown(*static_cast<QKeyEvent*>(event)))
            return true;
    } else if (watched == tvwTasks && event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true; // the Menu key also arrives as a key press, handled there
    } else if (watched == DTPicker1 && event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::Hide && watched->parent() == DTPicker1 && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        // The drop-down closed. Leaving the shown task saves what was typed for it; a refused save stays on its day.
        platform::runCommand(this, [this]() {
            if (SaveDetails())
                ShowTasks(SelectedTaskID);
            else
                DTPicker1->setDate(m_shownDay);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::moveToDay(const QDate& day)
{
    if (!SaveDetails())
        return;
    DTPicker1->setDate(day);
    ShowTasks(0);
}

void frmMain::cmdUpdate_Click()
{
    // An empty title is refused, as a new task's is; the typed text stays.
    if (txtTitle->text().isEmpty()) {
        MessageBox::show(this, tr("Please Enter A Title"));
        txtTitle->setFocus();
        return;
    }
    // A task that no longer exists is simply not updated.
    taskcommands::updateTitleAndDescription(*m_connection, SelectedTaskID, txtTitle->text(),
                                            platform::textBoxText(txtDescription));
    ShowTasks(SelectedTaskID);
    tvwTasks->setFocus();
}

void frmMain::AddNewTask()
{
    if (!SaveDetails())
        return;
    const QPointer<frmMain> self(this);
    {
        frmNewTask dialog(*m_connection, DTPicker1->date(), this);
        dialog.exec();
    }
    // "Quit" from the tray may have unloaded this window while the dialog was open.
    if (self && NewTaskID > 0) {
        ShowTasks(NewTaskID);
        tvwTasks->setFocus();
    }
}

void frmMain::showPastDue()
{
    if (!SaveDetails())
        return;
    const QPointer<frmMain> self(this);
    {
        frmPastDue list(*m_connection);
        list.exec();
    }
    if (self)
        ShowTasks(SelectedTaskID);
}

bool frmMain::tvwTasks_KeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier)) {
        // As a right press on the selected entry, or on the empty part of the list when there is none.
        QTreeWidgetItem* current = tvwTasks->currentItem();
        if (!current || !current->isSelected())
            current = tvwTasks->selectedItems().value(0);
        if (current) {
            tvwTasks_MouseDown(Qt::RightButton, tvwTasks->visualItemRect(current).center());
        } else {
            LastMouseX = 0;
            LastMouseY = 0;
            openPopup(mnuNewTaskPopUp);
        }
        return true;
    }
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool chosen = SelectedTaskID != 0 && !tvwTasks->selectedItems().isEmpty();
    if (plain && key.key() == Qt::Key_Delete) {
        if (chosen)
            mnuDeleteTask->trigger(); // the menu's command, with its question
        return true;
    }
    if (plain && key.key() == Qt::Key_Space) {
        if (chosen)
            platform::runCommand(this, [this]() { toggleComplete(); });
        return true;
    }
    // Any other key may move through the list: once the list has handled it, an entry it moved to is selected
    // as a click selects it. Shift and Ctrl (Ctrl+A too) leave the selection to the list; the details follow.
    const QPointer<frmMain> self(this);
    const bool extending = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    QMetaObject::invokeMethod(
        this,
        [self, extending]() {
            if (!self)
                return;
            if (extending) {
                self->showCurrentEntry();
                return;
            }
            QTreeWidgetItem* current = self->tvwTasks->currentItem();
            if (current && current->isSelected() && entryTaskId(current) != self->SelectedTaskID)
                self->tvwTasks_MouseDown(Qt::LeftButton, self->tvwTasks->visualItemRect(current).center());
        },
        Qt::QueuedConnection);
    return false;
}

void frmMain::toggleComplete()
{
    if (!SaveDetails())
        return;
    // Every selected task takes the opposite of the shown task's state, as one step; then the entry after the
    // shown one is selected, so Space, Space, Space walks down the list.
    const bool complete = Store::GetTaskStatus(*m_connection, SelectedTaskID).toUpper() == store::StatusComplete;
    const QString status = complete ? store::StatusIncomplete : store::StatusComplete;
    const QList<int> ids = SelectedTaskIDs().isEmpty() ? QList<int>{SelectedTaskID} : SelectedTaskIDs();
    int next = SelectedTaskID;
    for (int i = 0; i + 1 < tvwTasks->topLevelItemCount(); ++i) {
        if (entryTaskId(tvwTasks->topLevelItem(i)) == SelectedTaskID)
            next = entryTaskId(tvwTasks->topLevelItem(i + 1));
    }
    {
        taskcommands::ChangeGroup group;
        if (ids.size() == 1) {
            taskcommands::setStatus(*m_connection, ids.first(), status);
        } else {
            store::Transaction transaction(*m_connection);
            for (int id : ids)
                taskcommands::setStatus(*m_connection, id, status);
            transaction.commit();
        }
        group.commit();
    }
    ShowTasks(next);
    tvwTasks->setFocus();
}

void frmMain::showCurrentEntry()
{
    QTreeWidgetItem* current = tvwTasks->currentItem();
    if (!current || entryTaskId(current) == SelectedTaskID)
        return;
    platform::runCommand(this, [this, current]() {
        if (SaveDetails())
            DisplayTaskDetails(entryTaskId(current));
    });
}

void frmMain::reselectShown()
{
    for (int i = 0; i < tvwTasks->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = tvwTasks->topLevelItem(i);
        if (entryTaskId(entry) == SelectedTaskID)
            tvwTasks->setCurrentItem(entry, 0, QItemSelectionModel::ClearAndSelect);
    }
}

void frmMain::hide_Click()
{
    // Where the desktop has no notification area, a closed window could not be brought back but by starting the
    // program again: the window goes to the task bar instead.
    if (platform::NotifyIcon::iconsUnseen()) {
        if (SaveDetails())
            showMinimized();
        return;
    }
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    bool saved = false;
    platform::runCommand(this, [&]() { saved = SaveDetails(); });
    if (!saved) {
        event->ignore();
        return;
    }
    // The close box, with no notification area to come back from: as "Hide".
    if (event->spontaneous() && platform::NotifyIcon::iconsUnseen()) {
        event->ignore();
        showMinimized();
        return;
    }
    platform::saveWindowPlace(*this);
    QMainWindow::closeEvent(event);
}

void frmMain::showTask(int taskId)
{
    // The undo or redo saved what was typed first (UndoActions' ready).
    // An undone or redone change may concern another day: go to the task's day, if it still exists.
    if (const auto task = Store::FindTask(*m_connection, taskId); task && task->date.isValid())
        DTPicker1->setDate(task->date);
    ShowTasks(taskId);
    tvwTasks->setFocus();
}

void frmMain::quit()
{
    if (!close())
        return;
    if (QWidget* tray = platform::FormRegistry::instance().find(QStringLiteral("frmSysTray")))
        tray->close();
}

void frmMain::autoStartOptions()
{
    //: Asked before turning on (Yes) or off (No) Chorewell's start when the user logs on to the desktop.
    const auto answer =
        MessageBox::show(this, tr("Would you like Chorewell to start automatically when Windows starts?"),
                         MessageBox::YesNo, MessageBox::Question);
    // The report does not depend on the outcome: a refused write is no reason to alarm the user here.
    if (answer == MessageBox::Yes) {
        autostart::EnableAutoStart();
        MessageBox::show(this, tr("Auto-Start Enabled"));
    } else {
        autostart::DisableAutoStart();
        MessageBox::show(this, tr("Auto-Start Disabled"));
    }
}
