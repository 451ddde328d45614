#pragma once

#include "cwl/find/backgroundsearch.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskmenu.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QTreeView;

namespace find {

class FindResultsModel;

// "Find Tasks": a search box and the tasks of every day whose title or description holds the words typed, found
// as the user types, each with its day, status icon and days late. Enter or a double click on a task shows it
// where the owner says (the main screen shows its day with the task selected); the task menu (right button, the
// Menu key, Shift+F10) works on a task found as on the day view. The window keeps a connection of its own for
// the menu's commands and follows changes to the file and the day like every view of tasks; the reading and the
// searching happen on a thread of their own (BackgroundSearch), so typing never waits for them.
class frmFind : public QWidget, public taskcommands::TaskMenuItems {
    Q_OBJECT

public:
    using ShowTask = std::function<void(int taskId, const QDate& day)>;

    // Throws store::StoreError when the file will not open.
    frmFind(const QString& databasePath, ShowTask showTask, QWidget* parent = nullptr);
    ~frmFind() override;

    // Searches for the box's text again; the results follow when found.
    void search();
    // Reads the file again and searches, keeping the selected task selected.
    void reload();
    // A search (or a reading of the file) has not been answered yet.
    bool searching() const;
    // Shows the selected task (the first found when none is selected) through the owner.
    void showSelected();

    int selectedTaskId() const;

    // Opens the task menu on the selected task, at a point in the list's viewport coordinates.
    void openTaskMenu(const QPoint& at);

    QLineEdit* txtFind = nullptr;
    QTreeView* lstResults = nullptr;
    QLabel* lblFound = nullptr;
    FindResultsModel* results = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAnswer(const BackgroundSearch::Answer& answer);
    void enterList();
    void select(int row);

    store::TaskConnection m_connection;
    BackgroundSearch* m_search = nullptr;
    ShowTask m_showTask;
    // Enter, or Down from the box, pressed before the results for the text typed had come.
    bool m_showWhenFound = false;
    bool m_enterListWhenFound = false;
    taskcommands::TaskMenu* m_taskMenu = nullptr;
};

} // namespace find
