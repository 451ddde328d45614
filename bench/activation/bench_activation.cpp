// From starting the launcher to the main screen painted with today's tasks, cold (CWL not running) and warm (CWL
// running with its main screen hidden), beside two plain Qt Widgets programs' start to first paint: the yardstick,
// which builds the main screen's widget tree and nothing else, and a bare window with no text.
// Runs under a virtual display (see run-bench); each program gets a private session bus and HOME. "Painted" is
// when a pixel inside the window's place on the (black) screen turns to the window's colours. Memory is the
// kernel's high-water mark of resident memory (VmHWM) from /proc: for the programs that stay while they run,
// for the launcher in a second, untimed run stopped (traced) just as it ends.
// CHOREWELL_BENCH_PROGRAMS=<folder> takes CWL and the launcher from another build, to compare two builds.
// The goals are checked in the summary table printed at the end, never in a test.
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "tests/e2e/session.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDate>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Each benchmark's starts, one benchmark run each: a start that fails ends that benchmark with its error, and the
// summary takes the median of the starts that completed (it says how many).
constexpr int Runs = 15;

Session* session = nullptr;
// The same programs on a task file of 100,000 tasks.
Session* bigSession = nullptr;
// Every figure of the run by name, for the summary.
std::map<std::string, std::vector<double>> figures;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void record(benchmark::State& state, const std::string& name, double value)
{
    figures[name].push_back(value);
    state.counters[name] = value;
}

// The peak resident memory of a running process, MiB.
double vmHwmMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Whatever the program does right after its first paint counts as well.
void settle()
{
    QThread::msleep(300);
}
// Inside the main screen and the bare window alike, both placed at the top left of a screen without a window manager.
const QPoint Probe(100, 100);

bool screenShowsWindow()
{
    const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, Probe.x(), Probe.y(), 1, 1).toImage();
    return (pixel.pixel(0, 0) & 0xFFFFFF) != 0;
}

// Waits until the probe pixel is (or is no longer) covered; false after 10 s.
bool waitFor(bool shown)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (screenShowsWindow() != shown) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QThread::usleep(300);
    }
    return true;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void endCWL(Session& in)
{
    for (qint64 pid : in.cwlProcesses())
        ::kill(pid_t(pid), SIGKILL);
    while (!in.cwlProcesses().isEmpty())
        QThread::usleep(1000);
}

void endCWL()
{
    endCWL(*session);
}

bool hideMainScreen()
{
    // The tray item comes a moment after the main screen's first paint.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    QStringList items = session->trayItems();
    while (items.isEmpty() && std::chrono::steady_clock::now() < until) {
        QThread::msleep(5);
        items = session->trayItems();
    }
    if (items.isEmpty())
        return false;
    session->callItemMenu(items.first(), QStringLiteral("AboutToShow"), {0});
    for (const auto& entry : session->itemMenu(items.first())) {
        if (entry.label == QLatin1String("Hide Tasks")) {
            session->callItemMenu(items.first(), QStringLiteral("Event"),
                                  {entry.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
            return true;
        }
    }
    return false;
}

// A plain program's start to its first paint, and its peak memory, under the given name; false (with the error set)
// when it never paints.
bool plainStart(benchmark::State& state, const QString& program, const std::string& name)
{
    QProcess plain;
    plain.setProcessEnvironment(session->environment());
    const auto start = std::chrono::steady_clock::now();
    plain.start(program, {});
    if (!waitFor(true)) {
        state.SkipWithError("the window never appeared at the probe");
        return false;
    }
    state.SetIterationTime(secondsSince(start));
    figures[name + " ms"].push_back(secondsSince(start) * 1000);
    settle();
    record(state, name + " MiB", vmHwmMiB(plain.processId()));
    plain.kill();
    plain.waitForFinished();
    waitFor(false);
    return true;
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!plainStart(state, QStringLiteral(BAREWINDOW_EXECUTABLE), "bare window"))
            break;
    }
}

// Starts the launcher and times it until the main screen is painted; false (with the error set) when it never is.
bool timeLauncher(benchmark::State& state, Session& in, const std::string& name)
{
    QProcess launcher;
    launcher.setProcessEnvironment(in.environment());
    const auto start = std::chrono::steady_clock::now();
    launcher.start(in.launcherPath(), {});
    if (!waitFor(true)) {
        state.SkipWithError("the main screen never appeared at the probe");
        return false;
    }
    state.SetIterationTime(secondsSince(start));
    figures[name].push_back(secondsSince(start) * 1000);
    launcher.waitForFinished();
    return true;
}

// With the yardstick: each cold start follows a start of the widget-tree program, so that the two are compared
// under the same conditions of the machine.
void coldStarts(benchmark::State& state, Session& in, const std::string& name, bool withYardstick)
{
    for (auto _ : state) {
        endCWL(in);
        waitFor(false);
        if (withYardstick && !plainStart(state, QStringLiteral(MAINSCREENTREE_EXECUTABLE), "widget tree"))
            break;
        if (!timeLauncher(state, in, name + " ms"))
            break;
        settle();
        const QList<qint64> cwl = in.cwlProcesses();
        record(state, name + " CWL MiB", cwl.size() == 1 ? vmHwmMiB(cwl.first()) : 0);
    }
    endCWL(in);
}

void BM_LauncherCold(benchmark::State& state)
{
    coldStarts(state, *session, "cold", true);
}

// The same on a task file of 100,000 tasks: the time, and above all CWL's memory.
void BM_LauncherCold100k(benchmark::State& state)
{
    coldStarts(state, *bigSession, "cold, 100k tasks", false);
}

void BM_LauncherWarm(benchmark::State& state)
{
    if (session->run(session->launcherPath()) != 0 || !waitFor(true)) {
        state.SkipWithError("CWL did not start");
        return;
    }
    for (auto _ : state) {
        if (!hideMainScreen() || !waitFor(false)) {
            state.SkipWithError("could not hide the main screen");
            break;
        }
        if (!timeLauncher(state, *session, "warm ms"))
            break;
    }
    endCWL();
}

// Runs the program to its end and gives its VmHWM as /proc showed it when it was about to end (traced).
double launcherVmHwmMiB(const char* path, char* const arguments[], char* const environment[])
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execve(path, arguments, environment);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0); // stopped at its start
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
    ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    double peak = 0;
    while (::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        int signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peak = vmHwmMiB(pid);
            signal = 0;
        }
        ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(intptr_t(signal)));
    }
    return peak;
}

// The launcher's start to its end through posix_spawn, with the session's environment.
class LauncherRun {
public:
    LauncherRun()
    {
        for (const QString& variable : session->environment().toStringList())
            m_storage.push_back(variable.toLocal8Bit());
        for (QByteArray& variable : m_storage)
            m_environment.push_back(variable.data());
        m_environment.push_back(nullptr);
        m_path = session->launcherPath().toLocal8Bit();
        m_arguments = {m_path.data(), nullptr};
    }

    // Its exit status, or -1 when it could not be started.
    int timed(const std::string& figure)
    {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (::posix_spawn(&pid, m_path.constData(), nullptr, nullptr, m_arguments.data(), m_environment.data()) != 0)
            return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        figures[figure].push_back(secondsSince(start) * 1000);
        return status;
    }

    // Its peak memory, from a run stopped (traced) just before it ends so that /proc still has it.
    double peakMiB() { return launcherVmHwmMiB(m_path.constData(), m_arguments.data(), m_environment.data()); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_environment;
    QByteArray m_path;
    std::vector<char*> m_arguments;
};

// The launcher process on its own: against a stand-in for a running CWL that answers at once, from its start to its
// end, and its peak memory.
void BM_LauncherAlone(benchmark::State& state)
{
    endCWL();
    QProcess answerer;
    answerer.setProcessEnvironment(session->environment());
    answerer.start(QStringLiteral(INSTANTANSWER_EXECUTABLE), {});
    if (!answerer.waitForReadyRead(10000)) {
        state.SkipWithError("the stand-in for CWL did not start");
        return;
    }
    LauncherRun launcher;
    for (auto _ : state) {
        if (launcher.timed("launcher alone ms") != 0) {
            state.SkipWithError("the launcher failed");
            break;
        }
        state.SetIterationTime(figures["launcher alone ms"].back() / 1000);
        record(state, "launcher MiB", launcher.peakMiB());
    }
    answerer.kill();
    answerer.waitForFinished();
}

// The same process on a warm call to CWL, which answers once it has loaded the main screen.
void BM_LauncherWithCWL(benchmark::State& state)
{
    if (session->run(session->launcherPath()) != 0 || !waitFor(true)) {
        state.SkipWithError("CWL did not start");
        return;
    }
    LauncherRun launcher;
    for (auto _ : state) {
        if (!hideMainScreen() || !waitFor(false)) {
            state.SkipWithError("could not hide the main screen");
            break;
        }
        if (launcher.timed("launcher with CWL ms") != 0 || !waitFor(true)) {
            state.SkipWithError("the launcher failed");
            break;
        }
        state.SetIterationTime(figures["launcher with CWL ms"].back() / 1000);
    }
    endCWL();
}

// CWL's own share of the warm case: the call made straight from here, without starting a launcher process.
void BM_CallWarm(benchmark::State& state)
{
    if (session->run(session->launcherPath()) != 0 || !waitFor(true)) {
        state.SkipWithError("CWL did not start");
        return;
    }
    for (auto _ : state) {
        if (!hideMainScreen() || !waitFor(false)) {
            state.SkipWithError("could not hide the main screen");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const QDBusMessage reply = session->bus().call(QDBusMessage::createMethodCall(
            QStringLiteral("com.vantrey.CWL"), QStringLiteral("/clsChorewell"),
            QStringLiteral("com.vantrey.CWL.clsChorewell"), QStringLiteral("ShowMainScreen")));
        if (reply.type() != QDBusMessage::ReplyMessage || !waitFor(true)) {
            state.SkipWithError("the main screen never appeared at the probe");
            break;
        }
        state.SetIterationTime(secondsSince(start));
        figures["CWL share ms"].push_back(secondsSince(start) * 1000);
    }
    endCWL();
}

void summary()
{
    const double tree = median(figures["widget tree ms"]);
    const double treeMiB = median(figures["widget tree MiB"]);
    // Each cold start against the yardstick's start just before it.
    std::vector<double> ratios;
    const std::vector<double>& cold = figures["cold ms"];
    for (size_t i = 0; i < cold.size() && i < figures["widget tree ms"].size(); ++i)
        ratios.push_back(cold[i] / figures["widget tree ms"][i]);
    const double ratio = median(ratios);
    struct Row {
        const char* what;
        std::string figure;
        std::string unit;
        double goal;
    };
    const Row rows[] = {
        {"plain Qt program with the main screen's widget tree, start to first paint (the yardstick)", "widget tree ms",
         "ms", 0},
        {"bare Qt window, start to first paint", "bare window ms", "ms", 0},
        {"launcher -> main screen painted, CWL not running (cold)", "cold ms", "ms", 1.15 * tree},
        {"launcher -> main screen painted, CWL running hidden (warm)", "warm ms", "ms", 25},
        {"CWL's own share of the warm path (call -> painted)", "CWL share ms", "ms", 12},
        {"the widget-tree program, peak resident memory", "widget tree MiB", "MiB", 0},
        {"bare Qt window, peak resident memory", "bare window MiB", "MiB", 0},
        {"CWL peak resident memory, main screen shown", "cold CWL MiB", "MiB", treeMiB + 6},
        {"the same on a 100,000-task file", "cold, 100k tasks CWL MiB", "MiB", treeMiB + 6},
        {"launcher -> main screen painted, 100,000 tasks (cold)", "cold, 100k tasks ms", "ms", 0},
        {"the launcher process itself, against an answer given at once: start to end", "launcher alone ms", "ms", 5},
        {"the launcher process itself: peak memory", "launcher MiB", "MiB", 5},
        {"the launcher process on a warm call, waiting while CWL loads the main screen: start to end",
         "launcher with CWL ms", "ms", 0},
    };
    std::printf("\n| | median | goal | |\n|---|---|---|---|\n");
    for (const Row& row : rows) {
        const double value = median(figures[row.figure]);
        std::printf("| %s | %.1f %s", row.what, value, row.unit.c_str());
        if (figures[row.figure].size() != Runs)
            std::printf(" (of %zu runs)", figures[row.figure].size());
        if (row.figure == "cold ms") {
            std::printf(" (%.2fx, the median of each start against the yardstick's just before it) | <= 1.15x | %s |\n",
                        ratio, !ratios.empty() && ratio <= 1.15 ? "met" : "MISSED");
            continue;
        }
        if (row.goal > 0)
            std::printf(" | <= %.1f %s | %s |\n", row.goal, row.unit.c_str(), value <= row.goal ? "met" : "MISSED");
        else
            std::printf(" | - | |\n");
    }
}

BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_LauncherCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_LauncherCold100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_LauncherWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_CallWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_LauncherAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);
BENCHMARK(BM_LauncherWithCWL)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString programs = qEnvironmentVariable("CHOREWELL_BENCH_PROGRAMS");
    Session bench;
    Session big;
    bench.setProgramFolder(programs);
    big.setProgramFolder(programs);
    if (!bench.start() || !bench.startWatcher() || !big.start() || !big.startWatcher()) {
        std::fprintf(stderr, "cannot set up the session: %s%s\n", qPrintable(bench.error()), qPrintable(big.error()));
        return 1;
    }
    session = &bench;
    bigSession = &big;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(big.databasePath());
        db.open();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO TASKS VALUES (?, ?, ?, ?, ?)"));
        const QDate today = QDate::currentDate();
        for (int i = 1; i <= 100000; ++i) {
            const QDate day = i <= 20 ? today : today.addDays(-(i % 3650) - 1);
            insert.addBindValue(i);
            insert.addBindValue(QStringLiteral("Task %1").arg(i));
            insert.addBindValue(QStringLiteral("Something to do, written out at some length: %1").arg(i));
            insert.addBindValue(day.toString(Qt::ISODate));
            insert.addBindValue(i <= 20 || i % 400 == 0 ? QStringLiteral("INCOMPLETE") : QStringLiteral("COMPLETE"));
            insert.exec();
        }
        QSqlQuery(QStringLiteral("INSERT OR REPLACE INTO sysIDS VALUES ('TASK', 100001)"), db);
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    // A day with a realistic list: twenty tasks today, five overdue, a year of history.
    {
        store::TaskConnection db(bench.databasePath());
        const QDate today = QDate::currentDate();
        for (int i = 1; i <= 2000; ++i) {
            const QDate day = i <= 20 ? today : today.addDays(-(i % 365) - 1);
            const QString status = i <= 20 || i % 400 == 0 ? QStringLiteral("INCOMPLETE") : QStringLiteral("COMPLETE");
            store::AppFunctions::SaveTask(db, {i, QStringLiteral("Task %1").arg(i), QString(), day, status});
        }
    }
    // Registered, as after Setup: the bus starts CWL.
    if (bench.run(bench.cwlPath()) != 0 || big.run(big.cwlPath()) != 0)
        return 1;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    summary();
    return 0;
}
