// iCalendar export and import of 100,000 tasks (goal: under 2 s each) and of 1,000,000 (goal: within 12 times the
// time of 100,000, below 300 MiB of peak memory), reading a 50 MB calendar file, and the command line's "add" from
// start to exit (goal: under 20 ms). PeakMiB is the process's peak: run picks one case per process.
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <map>
#include <memory>

#include <sys/resource.h>

extern char** environ;

namespace {

// Peak resident memory of the whole process so far, in MiB: each size runs in a process of its own (see run).
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A task file of tasks tasks over three years, in three states, with short descriptions.
QString makeTaskFile(const QTemporaryDir& dir, int tasks)
{
    const QString path = dir.filePath(store::DatabaseFileName);
    store::createEmptyDatabase(path);
    store::TaskConnection db(path);
    db.execute("PRAGMA synchronous = OFF");
    db.execute("WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < ?) "
               "INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) "
               "SELECT id, 'Task number ' || id || ', with a comma', "
               "CASE WHEN id % 4 THEN '' ELSE 'Some words about it;' || char(10) || 'over two lines' END, "
               "date('2024-01-01', '+' || (id % 1096) || ' days'), "
               "CASE id % 3 WHEN 0 THEN 'INCOMPLETE' WHEN 1 THEN 'COMPLETE' ELSE 'SPECIAL' END FROM n",
               {tasks});
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {tasks});
    return path;
}

// A task file of that many tasks and its export in a calendar file, made once per size.
struct Exported {
    QTemporaryDir dir;
    QString taskFile;
    QString calendarFile;
};

const Exported& exported(int tasks)
{
    static std::map<int, std::unique_ptr<Exported>> made;
    std::unique_ptr<Exported>& data = made[tasks];
    if (!data) {
        data = std::make_unique<Exported>();
        data->taskFile = makeTaskFile(data->dir, tasks);
        data->calendarFile = data->dir.filePath("tasks.ics");
        store::TaskConnection db(data->taskFile);
        QFile file(data->calendarFile);
        file.open(QIODevice::WriteOnly);
        ical::exportCalendar(db, file);
    }
    return *data;
}

// Into a calendar file, as "Chorewell export FILE" writes it.
void BM_Export(benchmark::State& state)
{
    const int tasks = int(state.range(0));
    const Exported& data = exported(tasks);
    store::TaskConnection db(data.taskFile);
    const QString path = data.dir.filePath("again.ics");
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        int count = 0;
        ical::exportCalendar(db, file, &count);
        if (count != tasks)
            state.SkipWithError("not every task was exported");
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["PeakMiB"] = peakMiB();
}

// From a calendar file into an empty task file: every VTODO becomes a new task.
void BM_ImportNew(benchmark::State& state)
{
    const int tasks = int(state.range(0));
    const Exported& data = exported(tasks);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(store::DatabaseFileName);
        store::createEmptyDatabase(path);
        auto db = std::make_unique<store::TaskConnection>(path);
        QFile file(data.calendarFile);
        file.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        const ical::ImportReport report = ical::importCalendar(*db, file);
        if (report.added != tasks)
            state.SkipWithError("not every task was added");
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["PeakMiB"] = peakMiB();
}

// The file's own export again: every VTODO finds its task (and, the tasks being as exported, changes nothing).
void BM_ImportAgain(benchmark::State& state)
{
    const int tasks = int(state.range(0));
    const Exported& data = exported(tasks);
    store::TaskConnection db(data.taskFile);
    for (auto _ : state) {
        QFile file(data.calendarFile);
        file.open(QIODevice::ReadOnly);
        const ical::ImportReport report = ical::importCalendar(db, file);
        if (report.updated + report.unchanged != tasks)
            state.SkipWithError("not every task was found again");
    }
    state.counters["PeakMiB"] = peakMiB();
}

// Reading the 100,000 VTODOs alone, the import's share that is not the database's.
void BM_Read100k(benchmark::State& state)
{
    const Exported& data = exported(100000);
    for (auto _ : state) {
        QFile file(data.calendarFile);
        file.open(QIODevice::ReadOnly);
        int count = 0;
        ical::readCalendar(file, QDate(2024, 1, 5), [&](ical::ImportedTodo&&) { ++count; });
        benchmark::DoNotOptimize(count);
    }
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

BENCHMARK(BM_Export)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportNew)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportAgain)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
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
