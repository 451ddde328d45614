/*
 * Gives the main-screen window tests a controlled world plus a few queries on the task tree. Setup
 * first puts the seams into test mode, then creates the task file and a second connection on it.
 * Teardown releases things in the opposite order: windows are unloaded before the connection and
 * the file go. Tasks added through the second connection go straight into the same file the form
 * is opened on.
 */
#include "tests/support/mainscreenfixture.h"

#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/windowplace.h"
#include "tests/support/seams.h"

#include <QTreeWidget>
#include <QUndoStack>

void MainScreenFixture::setUpMainScreen()
{
    platform::setPopUpMenuHandler([this](QMenu* menu, const QPoint&) { m_openedMenu = menu; });
    // Ten hours after midnight of m_today, so all date logic sees a fixed morning.
    platform::Clock::setFixed(m_today.startOfDay().addSecs(10 * 3600));
    platform::MessageBox::clearHistory();
    platform::MessageBox::setAutoAnswer(true);
    taskcommands::undoStack().clear();
    m_file = std::make_unique<TestDatabase>();
    m_other = std::make_unique<store::TaskConnection>(m_file->path());
    platform::setWindowPlacesFile(m_file->folder() + QStringLiteral("/windows.conf"));
    m_openedMenu = nullptr;
}

void MainScreenFixture::tearDownMainScreen()
{
    // Deletes every loaded form first, so no window still uses the file or the connection when
    // they are released below.
    restoreSeams();
    taskcommands::undoStack().clear();
    m_other.reset();
    m_file.reset();
}

void MainScreenFixture::add(int id, const QString& title, const QDate& day, const QString& status,
                            const QString& description)
{
    TestDatabase::addTask(*m_other, id, title, day, status, description);
}

frmMain& MainScreenFixture::open()
{
    // Nothing here deletes the form; m_form is a guarded pointer, so it turns null once
    // restoreSeams() has deleted the form.
    m_form = new frmMain(m_file->path());
    return *m_form;
}

bool MainScreenFixture::openShown()
{
    open();
    m_form->show();
    m_form->activateWindow();
    // Gives false, leaving the form shown, if the window never becomes active; keyboard tests
    // depend on that focus.
    if (!QTest::qWaitForWindowActive(m_form))
        return false;
    m_form->tvwTasks->setFocus();
    return true;
}

QStringList MainScreenFixture::titles() const
{
    QStringList list;
    for (int i = 0; i < m_form->tvwTasks->topLevelItemCount(); ++i)
        list.append(m_form->tvwTasks->topLevelItem(i)->text(0));
    return list;
}

QString MainScreenFixture::selectedTitle() const
{
    const auto selected = m_form->tvwTasks->selectedItems();
    return selected.size() == 1 ? selected.first()->text(0) : QStringLiteral("<none>");
}

QPoint MainScreenFixture::entryPoint(int row) const
{
    // The centre of the row's rectangle in the tree's viewport coordinates, which is where mouse
    // events on the list are aimed.
    return m_form->tvwTasks->visualItemRect(m_form->tvwTasks->topLevelItem(row)).center();
}
