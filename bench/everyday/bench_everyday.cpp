// Finding tasks and noticing changes on a large task file: 100,000 tasks over three years, a tenth of them
// holding the word searched for (10,000 matches).
//   FindTypedWord: the word typed into the find window until its first screenful of results is painted
//                  (goal: 30 ms). The search runs on the window's own thread: wall time, and the CPU time of
//                  the whole process (both threads).
//   FindTypedLetters: the same word typed a letter at a time, each letter searched as it comes, until the
//                  results for the whole word are painted.
//   FindSearchOnly: the search itself, on the index in memory.
//   FindLoadIndex: reading every task into the find window's index (opening it, or after a change); it runs on
//                  the window's thread, never the window's.
//   ChangeCheckUnchanged: one look at the file for changes made elsewhere when there were none (goal: 0.1 ms),
//                  including the look at whether another file was renamed over it.
//   ChangeCheckChanged: the same look right after another connection wrote.
#include "cwl/find/findresultsmodel.h"
#include "cwl/find/frmfind.h"
#include "cwl/find/taskindex.h"
#include "cwl/live/changewatcher.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace store;

namespace {

const QDate Today(2025, 6, 15);
constexpr int Total = 100000;
constexpr int Matching = 10000;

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
    std::mt19937 random(7);
    std::uniform_int_distribution<int> dayOf(-548, 547);
    const QStringList chores{"Water the plants", "Call the bank",     "Buy groceries",
                             "Pay the rent",     "Clean the kitchen", "Book a dentist appointment",
                             "Reply to Anna",    "Fix the bike"};
    const QStringList notes{"", "before noon", "ask about the new offer", "two bags, the list is on the fridge",
                            "remember the receipt"};
    for (int id = 1; id <= Total; ++id) {
        QString title = chores[id % chores.size()] + QStringLiteral(" #%1").arg(id);
        QString description = notes[(id / 7) % notes.size()];
        // Every tenth task mentions the word, half in the title and half in the description.
        if (id % (Total / Matching) == 0) {
            if (id % 20 == 0)
                title += QStringLiteral(" for the Marathon");
            else
                description += QStringLiteral(" (marathon training)");
        }
        const QDate day = Today.addDays(dayOf(random));
        AppFunctions::SaveTask(db, {id, title, description, day, day < Today ? StatusComplete : StatusIncomplete});
    }
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {Total});
    db.execute("COMMIT");
    return *made;
}

// Runs the window's events until the search for what was typed last has been answered and shown.
void waitForResults(const find::frmFind& window)
{
    while (window.searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FindTypedWord(benchmark::State& state)
{
    find::frmFind window(fixture().path, {});
    window.show();
    waitForResults(window);
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.txtFind->clear();
        waitForResults(window);
        window.lstResults->viewport()->repaint();
        state.ResumeTiming();
        window.txtFind->setText(QStringLiteral("marathon"));
        waitForResults(window);
        // Painting asks the model for the rows on show only.
        window.lstResults->viewport()->repaint();
        found = window.results->rowCount();
    }
    if (found != Matching)
        state.SkipWithError("not every match was found");
    state.counters["matches"] = found;
}

void FindTypedLetters(benchmark::State& state)
{
    find::frmFind window(fixture().path, {});
    window.show();
    waitForResults(window);
    const QString word = QStringLiteral("marathon");
    for (auto _ : state) {
        state.PauseTiming();
        window.txtFind->clear();
        waitForResults(window);
        window.lstResults->viewport()->repaint();
        state.ResumeTiming();
        for (qsizetype typed = 1; typed <= word.size(); ++typed) {
            window.txtFind->setText(word.left(typed));
            QCoreApplication::processEvents();
        }
        waitForResults(window);
        window.lstResults->viewport()->repaint();
    }
    state.counters["matches"] = window.results->rowCount();
}

void FindSearchOnly(benchmark::State& state)
{
    TaskConnection db(fixture().path);
    find::TaskIndex index;
    index.load(db);
    size_t found = 0;
    for (auto _ : state)
        found = index.search(QStringLiteral("marathon")).size();
    state.counters["matches"] = double(found);
}

void FindLoadIndex(benchmark::State& state)
{
    TaskConnection db(fixture().path);
    find::TaskIndex index;
    for (auto _ : state)
        index.load(db);
    state.counters["tasks"] = index.size();
}

void ChangeCheckUnchanged(benchmark::State& state)
{
    live::ChangeWatcher watcher(fixture().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(watcher.check());
}

void ChangeCheckChanged(benchmark::State& state)
{
    live::ChangeWatcher watcher(fixture().path);
    TaskConnection other(fixture().path);
    other.execute("PRAGMA synchronous = OFF");
    for (auto _ : state) {
        state.PauseTiming();
        AppFunctions::SetTaskStatus(other, 1, StatusSpecial);
        state.ResumeTiming();
        if (!watcher.check())
            state.SkipWithError("the change went unnoticed");
    }
}

} // namespace

BENCHMARK(FindTypedWord)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(FindTypedLetters)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(FindSearchOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(FindLoadIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeCheckUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangeCheckChanged)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Clock::setFixed(Today.startOfDay().addSecs(9 * 3600));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
