// From starting the launcher to the main screen painted with today's tasks, cold (CWL not running) and warm (CWL
// running with its main screen hidden), beside a bare Qt Widgets window program's start to its first paint.
// Runs under a virtual display (see run-bench); each program gets a private session bus and HOME. "Painted" is
// when a pixel inside the window's place on the (black) screen turns to the window's colours.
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

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

Session* session = nullptr;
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

void endCWL()
{
    for (qint64 pid : session->cwlProcesses())
        ::kill(pid_t(pid), SIGKILL);
    while (!session->cwlProcesses().isEmpty())
        QThread::usleep(1000);
}

bool hideMainScreen()
{
    const QStringList items = session->trayItems();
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

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess bare;
        bare.setProcessEnvironment(session->environment());
        const auto start = std::chrono::steady_clock::now();
        bare.start(QStringLiteral(BAREWINDOW_EXECUTABLE), {});
        if (!waitFor(true)) {
            state.SkipWithError("the bare window never appeared at the probe");
            break;
        }
        state.SetIterationTime(secondsSince(start));
        bare.kill();
        bare.waitForFinished();
        waitFor(false);
    }
}

// Starts the launcher and times it until the main screen is painted; false (with the error set) when it never is.
bool timeLauncher(benchmark::State& state)
{
    QProcess launcher;
    launcher.setProcessEnvironment(session->environment());
    const auto start = std::chrono::steady_clock::now();
    launcher.start(session->launcherPath(), {});
    if (!waitFor(true)) {
        state.SkipWithError("the main screen never appeared at the probe");
        return false;
    }
    state.SetIterationTime(secondsSince(start));
    launcher.waitForFinished();
    return true;
}

void BM_LauncherCold(benchmark::State& state)
{
    for (auto _ : state) {
        endCWL();
        waitFor(false);
        if (!timeLauncher(state))
            break;
    }
    endCWL();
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
        if (!timeLauncher(state))
            break;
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
    }
    endCWL();
}

BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_LauncherCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_LauncherWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_CallWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Session bench;
    if (!bench.start() || !bench.startWatcher()) {
        std::fprintf(stderr, "cannot set up the session: %s\n", qPrintable(bench.error()));
        return 1;
    }
    session = &bench;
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
    if (bench.run(bench.cwlPath()) != 0)
        return 1;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
