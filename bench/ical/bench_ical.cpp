// iCalendar export and import of 100,000 tasks (goal: under 2 s each), reading a 50 MB calendar file, and the
// command line's "add" from start to exit (goal: under 20 ms).
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <memory>

extern char** environ;

namespace {

constexpr int Tasks = 100000;

// A task file of Tasks tasks over three years, in three states, with short descriptions.
QString makeTaskFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(store::DatabaseFileName);
    store::createEmptyDatabase(path);
    store::TaskConnection db(path);
    db.execute("PRAGMA synchronous = OFF");
    db.execute("BEGIN");
    const QDate first(2024, 1, 1);
    static const char* const states[] = {"INCOMPLETE", "COMPLETE", "SPECIAL"};
    for (int id = 1; id <= Tasks; ++id) {
        db.execute(
            "INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) VALUES (?, ?, ?, ?, ?)",
            {id, QString("Task number %1, with a comma").arg(id),
             id % 4 ? QString("") : QString("Some words about it;\nover two lines"),
             first.addDays(id % 1096).toString(Qt::ISODate), states[id % 3]});
    }
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {Tasks});
    db.execute("COMMIT");
    return path;
}

struct Exported {
    QTemporaryDir dir;
    QString taskFile;
    QByteArray calendar;
};

const Exported& exported()
{
    static std::unique_ptr<Exported> data;
    if (!data) {
        data = std::make_unique<Exported>();
        data->taskFile = makeTaskFile(data->dir);
        store::TaskConnection db(data->taskFile);
        data->calendar = ical::exportCalendar(db);
    }
    return *data;
}

void BM_Export(benchmark::State& state)
{
    const Exported& data = exported();
    store::TaskConnection db(data.taskFile);
    for (auto _ : state) {
        int count = 0;
        benchmark::DoNotOptimize(ical::exportCalendar(db, &count));
        if (count != Tasks)
            state.SkipWithError("not every task was exported");
    }
    state.counters["MB"] = double(data.calendar.size()) / 1e6;
}

// Into an empty task file: every VTODO becomes a new task.
void BM_ImportNew(benchmark::State& state)
{
    const QByteArray& calendar = exported().calendar;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(store::DatabaseFileName);
        store::createEmptyDatabase(path);
        auto db = std::make_unique<store::TaskConnection>(path);
        state.ResumeTiming();
        const ical::ImportReport report = ical::importCalendar(*db, calendar);
        if (report.added != Tasks)
            state.SkipWithError("not every task was added");
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
}

// The file's own export again: every VTODO updates its task.
void BM_ImportAgain(benchmark::State& state)
{
    const Exported& data = exported();
    store::TaskConnection db(data.taskFile);
    for (auto _ : state) {
        const ical::ImportReport report = ical::importCalendar(db, data.calendar);
        if (report.updated != Tasks)
            state.SkipWithError("not every task was updated");
    }
}

// Reading the 100,000 VTODOs alone, the import's share that is not the database's.
void BM_Read100k(benchmark::State& state)
{
    const QByteArray& calendar = exported().calendar;
    for (auto _ : state)
        benchmark::DoNotOptimize(ical::readCalendar(calendar, QDate(2024, 1, 5)));
}

// 50 MB of VTODOs with long descriptions, parsed and mapped (no database).
void BM_Read50MB(benchmark::State& state)
{
    QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    const QByteArray description = "DESCRIPTION:" + QByteArray(2000, 'd') + "\r\n";
    for (int i = 0; file.size() < 50 * 1000 * 1000; ++i)
        file += "BEGIN:VTODO\r\nUID:" + QByteArray::number(i) + "\r\nSUMMARY:Task " + QByteArray::number(i) + "\r\n" +
                description + "DUE;VALUE=DATE:20240105\r\nEND:VTODO\r\n";
    file += "END:VCALENDAR\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ical::readCalendar(file, QDate(2024, 1, 5)));
    state.counters["MB"] = double(file.size()) / 1e6;
}

// chorewell-cli add, from start to exit, on a small task file beside it.
void BM_CliAdd(benchmark::State& state)
{
    QTemporaryDir dir;
    store::createEmptyDatabase(dir.filePath(store::DatabaseFileName));
    const QString program = dir.filePath("chorewell-cli");
    QFile::copy(CHOREWELL_CLI, program);
    const QByteArray programPath = program.toLocal8Bit();
    char* const argv[] = {const_cast<char*>(programPath.constData()), const_cast<char*>("add"),
                          const_cast<char*>("Benchmark task"), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("chorewell-cli did not start");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("chorewell-cli failed");
    }
}

} // namespace

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportNew)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportAgain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Read100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Read50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CliAdd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
