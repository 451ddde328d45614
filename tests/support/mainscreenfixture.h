#pragma once

#include "cwl/mainscreen/frmmain.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class QMenu;

// What the window tests of the main screen, the task commands and find share: a fresh task file and a second
// connection to it (as another program would have), the main screen on it, on Monday 1/5/2004 at 10:00. A test
// class derives from it and calls setUpMainScreen() from init() and tearDownMainScreen() from cleanup().
class MainScreenFixture {
protected:
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<store::TaskConnection> m_other;
    QPointer<frmMain> m_form;
    // The last pop-up menu a command opened (pop-ups are recorded, not shown).
    QMenu* m_openedMenu = nullptr;

    // The clock on m_today at 10:00, message boxes answered at once (Yes, OK) with none recorded yet, pop-up menus
    // recorded, an empty undo history, window places kept in the test's own folder, and a fresh empty task file.
    void setUpMainScreen();
    // Every window unloaded, every seam at rest, the undo history and the task file gone.
    void tearDownMainScreen();

    void add(int id, const QString& title, const QDate& day, const QString& status = store::StatusIncomplete,
             const QString& description = {});

    // The main screen, loaded but not shown.
    frmMain& open();
    // The main screen, shown and active, with the task list focused.
    bool openShown();

    QStringList titles() const;
    // The one selected entry's title, or "<none>".
    QString selectedTitle() const;
    QPoint entryPoint(int row) const;

    // Runs body on the next modal dialog of type T once it is up, and closes the dialog if body left it open.
    template <typename T> static void whenOpen(std::function<void(T*)> body)
    {
        QTimer::singleShot(0, [body]() {
            T* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr);
            QPointer<T> guard(dialog);
            body(dialog);
            if (guard && guard->isVisible())
                guard->reject();
        });
    }
};
