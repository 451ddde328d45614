// Undoing a delete (the task written back under its own number, after checking that nobody took the number
// meanwhile) and redoing it, on task files of 100,000 and 1,000,000 tasks, beside the plain delete. Goal: an undo
// within 5 ms. Every change is durable when it returns (synchronous=EXTRA), so on a disk the waits for it to reach
// the disk dominate, and they swing with whatever else is writing to the same disk (the run script interleaves the
// cases for that reason); TMPDIR=/dev/shm measures the work without them.
#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskchanges.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace store;

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path;
};

// A file of total tasks over three years, built once per size.
const Fixture& fixture(int total)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[total];
    if (slot)
        return *slot;
    slot = std::make_unique<Fixture>();
    slot->path = slot->dir.filePath(DatabaseFileName);
    createEmptyDatabase(slot->path);
    TaskConnection db(slot->path);
    db.execute("PRAGMA synchronous = OFF");
    db.execute("BEGIN");
    const QDate first(2024, 1, 1);
    for (int id = 1; id <= total; ++id) {
        db.execute(
            "INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) VALUES (?, ?, ?, ?, ?)",
            {id, QStringLiteral("Task %1").arg(id), QStringLiteral("Notes on task %1").arg(id),
             first.addDays(id % 1095).toString(Qt::ISODate), id % 3 ? StatusIncomplete : StatusComplete});
    }
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {total});
    db.execute("COMMIT");
    return *slot;
}

void UndoDelete(benchmark::State& state)
{
    TaskConnection db(fixture(int(state.range(0))).path);
    const int id = int(state.range(0)) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        taskcommands::deleteTask(db, id);
        state.ResumeTiming();
        const taskcommands::StepOutcome undone = taskcommands::undo(db);
        if (!undone.done)
            state.SkipWithError("the delete was not undone");
    }
    taskcommands::undoStack().clear();
}

void RedoDelete(benchmark::State& state)
{
    TaskConnection db(fixture(int(state.range(0))).path);
    const int id = int(state.range(0)) / 2;
    taskcommands::deleteTask(db, id);
    for (auto _ : state) {
        state.PauseTiming();
        taskcommands::undo(db);
        state.ResumeTiming();
        if (!taskcommands::redo(db).done)
            state.SkipWithError("the delete was not redone");
    }
    taskcommands::undo(db);
    taskcommands::undoStack().clear();
}

// The journal and sync settings a connection may choose (each holds for that connection only, and none changes
// the file's header as WAL would): the undo of a delete under each, on 100,000 tasks.
//   0 DELETE + FULL      SQLite's default: the journal is made, synced, and removed to commit; the removal itself
//                        is not synced, so a power cut just after a commit can bring the journal back and undo it
//   1 TRUNCATE + FULL    the journal is kept and cut to nothing to commit
//   2 PERSIST + FULL     the journal is kept and its header zeroed, and synced, to commit
//   3 DELETE + EXTRA     the default with the folder synced after the removal
//   4 DELETE + NORMAL    one sync fewer; a power cut at the wrong moment can corrupt the file (for comparison only)
const char* const JournalModes[] = {"DELETE", "TRUNCATE", "PERSIST", "DELETE", "DELETE"};
const char* const SyncModes[] = {"FULL", "FULL", "FULL", "EXTRA", "NORMAL"};

void UndoDeleteSettings(benchmark::State& state)
{
    const int choice = int(state.range(0));
    TaskConnection db(fixture(100000).path);
    db.execute(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(JournalModes[choice])));
    db.execute(QStringLiteral("PRAGMA synchronous = %1").arg(QLatin1String(SyncModes[choice])));
    state.SetLabel(std::string(JournalModes[choice]) + " + " + SyncModes[choice]);
    const int id = 50000;
    for (auto _ : state) {
        state.PauseTiming();
        taskcommands::deleteTask(db, id);
        state.ResumeTiming();
        if (!taskcommands::undo(db).done)
            state.SkipWithError("the delete was not undone");
    }
    taskcommands::undoStack().clear();
    // Back to the default, which removes a journal the setting kept.
    db.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
}

// For comparison: the delete itself, one durable write of the same size.
void PlainDelete(benchmark::State& state)
{
    TaskConnection db(fixture(int(state.range(0))).path);
    const int id = int(state.range(0)) / 2;
    const auto task = AppFunctions::FindTask(db, id);
    for (auto _ : state) {
        AppFunctions::DeleteTask(db, id);
        state.PauseTiming();
        AppFunctions::SaveTask(db, *task);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(PlainDelete)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoDelete)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoDeleteSettings)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoDelete)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
