// The task store's hot paths on large databases: the day view's refresh, the past-due count, opening the
// past-due list, and taking a number for a new task and storing it. Databases of 100,000 and 1,000,000 tasks over three
// years, with 10,000 overdue open tasks, 10,000 repeating tasks (five of them on the day shown) and a day of 20
// tasks to show; and the next time of a repeating task, for rules from the simple to the longest to step through.
#include "cwl/mainscreen/frmmain.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/repeat/recurrence.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace store;

namespace {

const QDate Today(2025, 6, 15);
constexpr int Overdue = 10000;
constexpr int DayTasks = 20;
constexpr int Repeating = 10000;
const char* const Rules[] = {"FREQ=WEEKLY;BYDAY=WE", "FREQ=MONTHLY;BYDAY=-1FR", "FREQ=DAILY;INTERVAL=3",
                             "FREQ=YEARLY;COUNT=10", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;UNTIL=20300101"};

struct Fixture {
    QTemporaryDir dir;
    QString path;
};

// Builds (once per size) a database: tasks spread evenly over the three years around today; all past tasks
// complete except Overdue of them; the shown day (today + 10) holds exactly DayTasks tasks.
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
    const QDate first = Today.addDays(-548);
    const QDate shown = Today.addDays(10);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> dayOf(0, 1095);
    int pastOpen = 0;
    const int others = total - DayTasks;
    for (int id = 1; id <= total; ++id) {
        QDate day;
        if (id <= DayTasks) {
            day = shown;
        } else {
            do
                day = first.addDays(dayOf(random));
            while (day == shown);
        }
        QString status = StatusComplete;
        if (day >= Today)
            status = id % 5 == 0 ? StatusSpecial : StatusIncomplete;
        else if (pastOpen < Overdue && (id - DayTasks) % (others / 2 / Overdue + 1) == 0 && ++pastOpen)
            status = id % 3 == 0 ? StatusSpecial : StatusIncomplete;
        AppFunctions::SaveTask(db, {id, QStringLiteral("Task %1").arg(id), QStringLiteral("Notes"), day, status});
        // Every fourth task of the day shown repeats, and as many others spread over the file as make Repeating.
        if ((id <= DayTasks && id % 4 == 0) || (id > DayTasks && id % (total / Repeating) == 0))
            RepeatRules::Set(db, id, RepeatRule{QString::fromLatin1(Rules[id % 5]), id % 2 == 0});
    }
    db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {total});
    db.execute("COMMIT");
    db.execute("ANALYZE");
    return *slot;
}

void ShowTasks(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    platform::Clock::setFixed(Today.startOfDay());
    frmMain form(f.path);
    form.DTPicker1->setDate(Today.addDays(10));
    for (auto _ : state)
        form.ShowTasks(0);
    state.counters["tasks_listed"] = form.tvwTasks->topLevelItemCount();
    state.counters["past_due"] = AppFunctions::CountPastDueTasks(form.TaskConnection());
}

// The next time of a task done today, for each kind of rule; the last ones step through a task due ten years ago
// on a rule that has a COUNT, which libical cannot jump over.
void NextOccurrence(benchmark::State& state)
{
    struct Rule {
        QString rrule;
        repeat::From from;
        QString start; // the series' start in a zone, as a rule from a server keeps it
    };
    static const std::vector<Rule> rules{
        {"FREQ=WEEKLY;BYDAY=WE", repeat::From::Due, {}},
        {"FREQ=MONTHLY;BYDAY=-1FR", repeat::From::Due, {}},
        {"FREQ=MONTHLY", repeat::From::Done, {}},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", repeat::From::Due, {}},
        {"FREQ=DAILY", repeat::From::Due, {}},
        {"FREQ=DAILY;COUNT=100000", repeat::From::Due, {}},
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=100000", repeat::From::Due, {}},
        {"FREQ=WEEKLY;BYDAY=MO", repeat::From::Due, "DTSTART;TZID=America/New_York:20140106T233000"},
        {"FREQ=WEEKLY;BYDAY=MO;COUNT=1000", repeat::From::Due, "DTSTART;TZID=America/New_York:20140106T233000"},
        // Months do not repeat in whole days: a COUNT here is still counted one occurrence at a time.
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;COUNT=100000", repeat::From::Due, {}},
        {"FREQ=MONTHLY;BYMONTHDAY=1,15;COUNT=1000", repeat::From::Due, {}},
    };
    const Rule& rule = rules[std::size_t(state.range(0))];
    const QDate taskDay = Today.addYears(-10);
    for (auto _ : state)
        benchmark::DoNotOptimize(repeat::next(rule.rrule, rule.from, taskDay, Today, rule.start));
    state.SetLabel((rule.rrule + (rule.start.isEmpty() ? QString() : QLatin1Char(' ') + rule.start)).toStdString());
}

void CountPastDueTasks(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    platform::Clock::setFixed(Today.startOfDay());
    TaskConnection db(f.path);
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = AppFunctions::CountPastDueTasks(db));
    state.counters["past_due"] = count;
}

void NewTask(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    TaskConnection db(f.path);
    for (auto _ : state) {
        const int id = AppFunctions::GetNextID(db, QStringLiteral("TASK"));
        AppFunctions::SaveTask(db, {id, QStringLiteral("New"), QString(), Today, StatusIncomplete});
    }
}

// Opening the past-due list: the window built and its 10,000 rows filled (not painted).
void OpenPastDueList(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    platform::Clock::setFixed(Today.startOfDay());
    TaskConnection db(f.path);
    int rows = 0;
    for (auto _ : state) {
        frmPastDue list(db);
        rows = list.lstTasks->topLevelItemCount();
    }
    state.counters["rows"] = rows;
}

// Showing one task whose text is long: loading the details and painting the window once. Kinds: 0 a description
// that is one word, 1 a description of short words, 2 a title that is one word.
void ShowLongTask(benchmark::State& state)
{
    const int length = int(state.range(0));
    const int kind = int(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.filePath(DatabaseFileName);
    createEmptyDatabase(path);
    QString text(length, QLatin1Char('x'));
    for (int i = 0; i < length; i += 7)
        text[i] = QChar(u'a' + i % 26);
    if (kind == 1) {
        for (int i = 6; i < length; i += 7)
            text[i] = QLatin1Char(' ');
    }
    {
        TaskConnection db(path);
        AppFunctions::SaveTask(
            db, {1, kind == 2 ? text : QStringLiteral("Long"), kind == 2 ? QString() : text, Today, StatusIncomplete});
        AppFunctions::SaveTask(db, {2, QStringLiteral("Short"), QStringLiteral("notes"), Today, StatusIncomplete});
    }
    platform::Clock::setFixed(Today.startOfDay());
    frmMain form(path);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.DisplayTaskDetails(1);
        form.repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.DisplayTaskDetails(2);
        form.repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ShowLongTask)
    ->ArgsProduct({{100 * 1024, 1024 * 1024}, {0, 1, 2}})
    ->ArgNames({"chars", "kind"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(OpenPastDueList)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTasks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NextOccurrence)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountPastDueTasks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewTask)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
