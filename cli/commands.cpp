#include "cli/commands.h"

#include "cli/commandline.h"
#include "cwl/repeat/repeattask.h"
#include "cwl/repeat/simplerule.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace cli {

namespace {

namespace Store = store::AppFunctions;

// A failure of the work itself, with the reason for standard error.
struct WorkError {
    QString message;
};

SyncRunner& syncRunner()
{
    static SyncRunner runner;
    return runner;
}

// Standard output could not take what was written (a full disk, a closed pipe): the command fails, since what
// it printed (an id, an export) is lost.
struct OutputError {
    QString reason;
};

void write(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        throw OutputError{device.errorString()};
}

void write(QIODevice& device, const QString& text)
{
    write(device, text.toUtf8());
}

// What is said on standard error: nothing better can be done when that fails too.
void report(QIODevice& err, const QString& text)
{
    err.write(text.toUtf8());
}

// Whatever a file device still holds is written now, so a failure is known before the exit status is.
void flush(QIODevice& out)
{
    if (auto* file = qobject_cast<QFileDevice*>(&out); file && !file->flush())
        throw OutputError{file->errorString()};
}

// Text as a terminal shows it: control characters (escape sequences would retitle or clear it) are written as
// \xNN; line breaks and tabs are kept where multiline text may hold them. The task file keeps them exactly.
QString shown(const QString& text, bool multiline = false)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool keep =
            multiline && (c == u'\n' || c == u'\t' || (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n'));
        if (!keep && (c < 0x20 || (c >= 0x7f && c <= 0x9f)))
            result += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else
            result += QChar(c);
    }
    return result;
}

// The status as --json gives it, whatever the language.
QString statusWord(const QString& status)
{
    return status.toLower();
}

// The status as a person reads it in a list or a task.
QString shownStatus(const QString& status)
{
    if (status == store::StatusComplete)
        //: A task's status in "Chorewell list" and "Chorewell show".
        return QCoreApplication::translate("CommandLine", "complete");
    if (status == store::StatusSpecial)
        //: A task's status in "Chorewell list" and "Chorewell show".
        return QCoreApplication::translate("CommandLine", "special");
    //: A task's status in "Chorewell list" and "Chorewell show".
    return QCoreApplication::translate("CommandLine", "incomplete");
}

int daysLate(const store::Task& task, const QDate& today)
{
    if (task.status == store::StatusComplete || !task.date.isValid() || task.date >= today)
        return 0;
    return int(task.date.daysTo(today));
}

QJsonObject toJson(const store::Task& task, const std::optional<store::RepeatRule>& rule, const QDate& today)
{
    return {{QStringLiteral("id"), task.id},
            {QStringLiteral("title"), task.title},
            {QStringLiteral("description"), task.description},
            {QStringLiteral("due"), task.date.toString(Qt::ISODate)},
            {QStringLiteral("status"), statusWord(task.status)},
            {QStringLiteral("daysLate"), daysLate(task, today)},
            {QStringLiteral("repeat"), rule ? QJsonValue(rule->rrule) : QJsonValue()},
            {QStringLiteral("repeatFrom"),
             rule ? QJsonValue(rule->fromDone ? QStringLiteral("done") : QStringLiteral("due")) : QJsonValue()}};
}

void printJson(store::TaskConnection& db, QIODevice& out, const QList<store::Task>& tasks, const QDate& today)
{
    const QHash<int, store::RepeatRule> rules = store::RepeatRules::ForTasks(db, tasks);
    QJsonArray array;
    for (const store::Task& task : tasks) {
        const auto rule = rules.constFind(task.id);
        array.append(toJson(task, rule == rules.cend() ? std::nullopt : std::optional(*rule), today));
    }
    write(out, QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// One line per task: id, due day, status and title, and how late a past-due task is.
void printList(QIODevice& out, const QList<store::Task>& tasks, const QDate& today)
{
    int width = 1;
    for (const store::Task& task : tasks)
        width = qMax(width, int(QString::number(task.id).size()));
    for (const store::Task& task : tasks) {
        QString line = QStringLiteral("%1  %2  %3  %4")
                           .arg(task.id, width)
                           .arg(task.date.toString(Qt::ISODate), -10)
                           .arg(shownStatus(task.status), -10)
                           .arg(shown(task.title));
        const int late = daysLate(task, today);
        if (late > 0)
            line += QCoreApplication::translate("CommandLine", "  (%n day(s) late)", nullptr, late);
        write(out, line + QLatin1Char('\n'));
    }
}

void printTask(store::TaskConnection& db, QIODevice& out, const store::Task& task, const QDate& today)
{
    // The labels, translated, make one column: the values start one space after the longest.
    //: The labels of "Chorewell show"; the values are lined up after the longest of them.
    const QString id = QCoreApplication::translate("CommandLine", "ID:");
    const QString title = QCoreApplication::translate("CommandLine", "Title:");
    //: The day the task is due.
    const QString due = QCoreApplication::translate("CommandLine", "Due:");
    const QString status = QCoreApplication::translate("CommandLine", "Status:");
    //: Followed by the number of days a past-due task is late.
    const QString late = QCoreApplication::translate("CommandLine", "Days late:");
    //: Followed by the task's repeat rule in words and, in parentheses, as an RRULE.
    const QString repeats = QCoreApplication::translate("CommandLine", "Repeats:");
    const QString description = QCoreApplication::translate("CommandLine", "Description:");
    qsizetype width = 0;
    for (const QString* label : {&id, &title, &due, &status, &late, &repeats, &description})
        width = qMax(width, label->size() + 1);
    const auto line = [width](const QString& label, const QString& value) {
        return label.leftJustified(width) + value + QLatin1Char('\n');
    };
    QString text = line(id, QString::number(task.id)) + line(title, shown(task.title)) +
                   line(due, task.date.toString(Qt::ISODate)) + line(status, shownStatus(task.status));
    if (const int days = daysLate(task, today))
        text += line(late, QString::number(days));
    if (const std::optional<store::RepeatRule> rule = store::RepeatRules::Get(db, task.id))
        text += line(repeats,
                     //: %1 is the task's repeat rule in words, %2 the same rule as an RRULE.
                     QCoreApplication::translate("CommandLine", "%1 (%2)")
                         .arg(repeat::describe(rule->rrule, rule->fromDone), rule->rrule));
    text += description;
    text += task.description.isEmpty() ? QStringLiteral("\n") : QStringLiteral("\n") + shown(task.description, true);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    write(out, text);
}

store::Task existingTask(store::TaskConnection& db, int id)
{
    const std::optional<store::Task> task = Store::FindTask(db, id);
    if (!task)
        throw WorkError{QCoreApplication::translate("CommandLine", "There is no task with the id %1.").arg(id)};
    return *task;
}

// The calendar from standard input or a file, read as it comes.
ical::ImportReport importFrom(store::TaskConnection& db, const QString& file, QIODevice& in)
{
    if (file == QLatin1String("-"))
        return ical::importCalendar(db, in);
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        //: %1 is the file's path, %2 the system's reason.
        throw WorkError{QCoreApplication::translate("CommandLine", "The file %1 could not be opened: %2")
                            .arg(file, source.errorString())};
    return ical::importCalendar(db, source);
}

// The calendar to standard output or a file, written as it is made; returns the number of tasks.
int exportTo(store::TaskConnection& db, const QString& file, QIODevice& out)
{
    int count = 0;
    if (file == QLatin1String("-")) {
        try {
            ical::exportCalendar(db, out, &count);
        } catch (const ical::IcalError&) {
            throw OutputError{out.errorString()};
        }
        return count;
    }
    // Written beside the target and renamed over it: a failure never leaves half a file. Unbuffered, so a
    // failed write reports its own reason (a full disk) rather than a later flush's.
    QSaveFile target(file);
    const auto failed = [&] {
        //: %1 is the file's path, %2 the system's reason.
        return WorkError{QCoreApplication::translate("CommandLine", "The file %1 could not be written: %2")
                             .arg(file, target.errorString())};
    };
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed();
    try {
        ical::exportCalendar(db, target, &count);
    } catch (const ical::IcalError&) {
        throw failed();
    }
    if (!target.commit())
        throw failed();
    return count;
}

int execute(const Command& command, const QStringList& arguments, const QString& taskFile, QIODevice& in,
            QIODevice& out, QIODevice& err)
{
    // Sync opens the task file itself, when it has something to do.
    if (command.verb == Command::Sync) {
        if (!syncRunner())
            throw WorkError{QCoreApplication::translate("CommandLine", "This program cannot sync.")};
        return syncRunner()(command, arguments, taskFile, in, out, err);
    }

    const QDate today = platform::Clock::today();
    store::TaskConnection db(taskFile);
    bool reported = false;
    db.setErrorSink([&](const QString& message) {
        report(err, message + QLatin1Char('\n'));
        reported = true;
    });

    switch (command.verb) {
    case Command::Add: {
        const store::Task task{0, command.title, command.description, command.day,
                               command.special ? store::StatusSpecial : store::StatusIncomplete};
        std::optional<store::RepeatRule> rule;
        if (!command.rrule.isEmpty())
            rule = store::RepeatRule{command.rrule, command.repeatFromDone};
        write(out, QStringLiteral("%1\n").arg(Store::AddTask(db, task, rule)));
        return Success;
    }
    case Command::List: {
        QList<store::Task> tasks;
        if (command.scope == Command::PastDue)
            tasks = Store::PastDueTasks(db);
        else if (command.scope == Command::All)
            tasks = Store::AllTasks(db);
        else
            tasks = Store::DayTasks(db, command.day);
        if (command.json)
            printJson(db, out, tasks, today);
        else
            printList(out, tasks, today);
        return Success;
    }
    case Command::Show: {
        const store::Task task = existingTask(db, command.id);
        if (command.json)
            printJson(db, out, {task}, today);
        else
            printTask(db, out, task, today);
        return Success;
    }
    case Command::Done:
        existingTask(db, command.id);
        return repeat::completeTask(db, command.id, today) != 0 && !reported ? Success : Failure;
    case Command::Repeat: {
        existingTask(db, command.id);
        std::optional<store::RepeatRule> rule;
        if (!command.rrule.isEmpty()) {
            // A new rule keeps the way the old one counted.
            const std::optional<store::RepeatRule> old = store::RepeatRules::Get(db, command.id);
            rule = store::RepeatRule{command.rrule, old && old->fromDone};
        }
        store::RepeatRules::Set(db, command.id, rule);
        return Success;
    }
    case Command::Skip:
        existingTask(db, command.id);
        if (!repeat::skipTask(db, command.id, today))
            //: %1 is the task's id.
            throw WorkError{
                QCoreApplication::translate("CommandLine", "Task %1 does not repeat again.").arg(command.id)};
        return Success;
    case Command::Undone:
    case Command::Special: {
        existingTask(db, command.id);
        const QString status = command.verb == Command::Special ? store::StatusSpecial : store::StatusIncomplete;
        return Store::SetTaskStatus(db, command.id, status) && !reported ? Success : Failure;
    }
    case Command::Delete:
        existingTask(db, command.id);
        Store::DeleteTask(db, command.id);
        return Success;
    case Command::Move:
        existingTask(db, command.id);
        return Store::SetTaskDate(db, command.id, command.day) && !reported ? Success : Failure;
    case Command::Procrastinate: {
        const store::Task task = existingTask(db, command.id);
        if (!task.date.isValid() || !task.date.addDays(command.days).isValid() ||
            task.date.addDays(command.days).year() > 9999)
            throw WorkError{QCoreApplication::translate("CommandLine", "Task %1 cannot be moved %n day(s) on.", nullptr,
                                                        command.days)
                                .arg(command.id)};
        Store::Procrastinate(db, command.id, command.days);
        return Success;
    }
    case Command::Export: {
        const int count = exportTo(db, command.file, out);
        if (command.file != QLatin1String("-"))
            write(out, QCoreApplication::translate("CommandLine", "%n task(s) exported\n", nullptr, count));
        return Success;
    }
    case Command::Import: {
        try {
            write(out, importFrom(db, command.file, in).text() + QLatin1Char('\n'));
        } catch (const ical::IcalError& error) {
            //: %1 says what is wrong in it (with its line).
            const QString fromInput =
                QCoreApplication::translate("CommandLine", "standard input cannot be imported: %1");
            //: %1 is the file's path, %2 what is wrong in it (with its line).
            const QString fromFile = QCoreApplication::translate("CommandLine", "%1 cannot be imported: %2");
            throw WorkError{command.file == QLatin1String("-") ? fromInput.arg(error.description())
                                                               : fromFile.arg(command.file, error.description())};
        }
        return Success;
    }
    case Command::Help:
    case Command::Version:
    case Command::Sync:
        break;
    }
    return Success;
}

} // namespace

void setSyncRunner(SyncRunner runner)
{
    syncRunner() = std::move(runner);
}

int run(const QStringList& arguments, const QString& taskFile, QIODevice& in, QIODevice& out, QIODevice& err)
{
    Command command;
    try {
        command = parseCommandLine(arguments, platform::Clock::today());
    } catch (const UsageError& error) {
        report(err,
               //: %1 is what is wrong with the command line. Keep "Chorewell --help" as it is.
               QCoreApplication::translate("CommandLine",
                                           "Chorewell: %1\nTry \"Chorewell --help\" for more information.\n")
                   .arg(error.message));
        return UsageFailure;
    }
    try {
        int status = Success;
        if (command.verb == Command::Help)
            write(out, helpText());
        else if (command.verb == Command::Version)
            write(out, QStringLiteral("Chorewell %1\n").arg(QStringLiteral(CHOREWELL_VERSION)));
        else
            status = execute(command, arguments, taskFile, in, out, err);
        flush(out);
        return status;
    } catch (const OutputError& error) {
        //: %1 is the system's reason.
        report(err, QCoreApplication::translate("CommandLine", "Chorewell: standard output could not be written: %1\n")
                        .arg(error.reason));
    } catch (const WorkError& error) {
        report(err, error.message + QLatin1Char('\n'));
    } catch (const store::StoreError& error) {
        report(err, error.description() + QLatin1Char('\n'));
    } catch (const ical::IcalError& error) {
        report(err, error.description() + QLatin1Char('\n'));
    } catch (const std::exception& error) {
        report(err, QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
    }
    return Failure;
}

} // namespace cli
