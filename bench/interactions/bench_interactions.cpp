// The main screen's interactions on a task file of 1,000,000 tasks (about 500 a day over 2,000 days), 10,000 of
// them past due. Each is measured from the key event (or menu command) to the painted window, on the real windows;
// the goal for each is one frame (16 ms), and 250 ms for moving all 10,000 past-due tasks at once.
//   DaySwitch:        Alt+Right on the main screen (the next day's list, its first task's details, the count).
//   Mark:             Space on a task (marks it complete and selects the next).
//   Move:             "1 Day" from the task menu on the selected task.
//   Undo:             Ctrl+Z after a mark.
//   SelectAllPastDue: Ctrl+A in the past-due list.
//   MoveAllPastDue:   "Due Today" on all 10,000 selected past-due tasks, as one step, with the list rebuilt.
//   FindKeystroke:    one more letter typed into the find window, until its results are painted.
#include "cwl/find/findresultsmodel.h"
#include "cwl/find/frmfind.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace store;

namespace {

const QDate Today(2025, 6, 15);
constexpr int Total = 1000000;
constexpr int PastDue = 10000;
constexpr int Days = 2000;

struct Fixture {
    QTemporaryDir dir;
    QString path;
};

const Fixture& fixture()
{
    static std::unique_ptr<Fixture> made;
    if (made)
        return *made;
    made = std::make_unique<Fixture>();
    made->path = made->dir.filePath(DatabaseFileName);
    createEmptyDatabase(made->path);
    TaskConnection db(made->path);
    db.execute("PRAGMA synchronous = OFF");
    db.execute("BEGIN");
    const QStringList chores{"Water the plants", "Call the bank",     "Buy groceries",
                             "Pay the rent",     "Clean the kitchen", "Book a dentist appointment",
                             "Reply to Anna",    "Fix the bike"};
    for (int id = 1; id <= Total; ++id) {
        // Days from 1,000 days ago to 999 days ahead; the first PastDue tasks before today are left open.
        const QDate day = Today.addDays(id % Days - Days / 2);
        const bool open = day >= Today || id <= PastDue * 2;
        const QString title = chores[id % chores.size()] + QStringLiteral(" #%1").arg(id);
        AppFunctions::SaveTask(
            db, {id, title, QStringLiteral("before noon"), day, open ? StatusIncomplete : StatusComplete});
    }
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {Total});
    db.execute("COMMIT");
    return *made;
}

void paint(QWidget& window)
{
    window.repaint();
}

// Shows a window and waits until it is on the (offscreen) screen.
void showNow(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not come up");
}

std::unique_ptr<frmMain> mainScreen()
{
    auto form = std::make_unique<frmMain>(fixture().path);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    showNow(*form);
    form->activateWindow();
    form->tvwTasks->setFocus();
    return form;
}

void DaySwitch(benchmark::State& state)
{
    auto form = mainScreen();
    bool forward = true;
    for (auto _ : state) {
        QTest::keySequence(form->tvwTasks, QKeySequence(Qt::ALT | (forward ? Qt::Key_Right : Qt::Key_Left)));
        paint(*form);
        forward = !forward;
    }
    state.counters["tasks on the day"] = form->tvwTasks->topLevelItemCount();
}

void Mark(benchmark::State& state)
{
    auto form = mainScreen();
    for (auto _ : state) {
        QTest::keyClick(form->tvwTasks, Qt::Key_Space);
        paint(*form);
    }
    taskcommands::undoStack().clear();
}

void Move(benchmark::State& state)
{
    auto form = mainScreen();
    for (auto _ : state) {
        form->mnuPro[0]->trigger();
        paint(*form);
    }
    taskcommands::undoStack().clear();
}

void Undo(benchmark::State& state)
{
    auto form = mainScreen();
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(form->tvwTasks, Qt::Key_Space);
        paint(*form);
        state.ResumeTiming();
        QTest::keySequence(form->tvwTasks, QKeySequence::Undo);
        paint(*form);
    }
    taskcommands::undoStack().clear();
}

void SelectAllPastDue(benchmark::State& state)
{
    auto form = mainScreen();
    frmPastDue list(form->TaskConnection());
    showNow(list);
    list.lstTasks->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        list.lstTasks->clearSelection();
        paint(list);
        state.ResumeTiming();
        QTest::keySequence(list.lstTasks, QKeySequence::SelectAll);
        paint(list);
    }
    state.counters["selected"] = list.lstTasks->selectedItems().size();
}

void MoveAllPastDue(benchmark::State& state)
{
    auto form = mainScreen();
    frmPastDue list(form->TaskConnection());
    showNow(list);
    list.lstTasks->setFocus();
    int moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        taskcommands::undoStack().clear();
        QTest::keySequence(list.lstTasks, QKeySequence::SelectAll);
        moved = list.lstTasks->topLevelItemCount();
        state.ResumeTiming();
        list.mnuDueToday->trigger();
        paint(list);
        state.PauseTiming();
        // Back as they were, for the next round.
        taskcommands::undo(form->TaskConnection());
        list.ShowPastDue();
        state.ResumeTiming();
    }
    state.counters["moved"] = moved;
    taskcommands::undoStack().clear();
}

void FindKeystroke(benchmark::State& state)
{
    find::frmFind window(fixture().path, {});
    showNow(window);
    auto settle = [&window]() {
        while (window.searching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window.repaint();
    };
    settle();
    const QString word = QStringLiteral("dentist");
    qsizetype typed = 0;
    std::chrono::duration<double, std::milli> slowest{0};
    for (auto _ : state) {
        state.PauseTiming();
        if (typed == word.size()) {
            window.txtFind->clear();
            settle();
            typed = 0;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(window.txtFind, word.at(typed++).toLatin1());
        settle();
        slowest =
            std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start));
    }
    state.counters["results"] = window.results->rowCount();
    // The first letter searches every task; the ones after it only the tasks the letter before found.
    state.counters["slowest ms"] = slowest.count();
}

} // namespace

BENCHMARK(DaySwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(Mark)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(Move)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(Undo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(SelectAllPastDue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(MoveAllPastDue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(FindKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(70);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Clock::setFixed(Today.startOfDay().addSecs(9 * 3600));
    QApplication app(argc, argv);
    platform::MessageBox::setAutoAnswer(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
