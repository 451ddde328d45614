#include "cli/commandline.h"

#include "cwl/repeat/simplerule.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace cli {

namespace {

struct VerbInfo {
    Command::Verb verb;
    int positionals;    // required
    int optional;       // further ones allowed
    QStringList flags;  // options without a value
    QStringList valued; // options that take a value
};

const QHash<QString, VerbInfo>& verbs()
{
    static const QHash<QString, VerbInfo> table = {
        {QStringLiteral("add"),
         {Command::Add,
          1,
          0,
          {QStringLiteral("--special")},
          {QStringLiteral("--due"), QStringLiteral("--description"), QStringLiteral("--repeat"),
           QStringLiteral("--repeat-from")}}},
        {QStringLiteral("list"),
         {Command::List, 0, 1, {QStringLiteral("--past-due"), QStringLiteral("--all"), QStringLiteral("--json")}, {}}},
        {QStringLiteral("show"), {Command::Show, 1, 0, {QStringLiteral("--json")}, {}}},
        {QStringLiteral("done"), {Command::Done, 1, 0, {}, {}}},
        {QStringLiteral("undone"), {Command::Undone, 1, 0, {}, {}}},
        {QStringLiteral("special"), {Command::Special, 1, 0, {}, {}}},
        {QStringLiteral("delete"), {Command::Delete, 1, 0, {}, {}}},
        {QStringLiteral("move"), {Command::Move, 2, 0, {}, {}}},
        {QStringLiteral("procrastinate"), {Command::Procrastinate, 2, 0, {}, {}}},
        {QStringLiteral("export"), {Command::Export, 1, 0, {}, {}}},
        {QStringLiteral("import"), {Command::Import, 1, 0, {}, {}}},
        {QStringLiteral("sync"),
         {Command::Sync, 0, 2, {QStringLiteral("--setup"), QStringLiteral("--allow-mass-delete")}, {}}},
        {QStringLiteral("repeat"), {Command::Repeat, 2, 0, {}, {}}},
        {QStringLiteral("skip"), {Command::Skip, 1, 0, {}, {}}},
    };
    return table;
}

[[noreturn]] void usage(const QString& message)
{
    throw UsageError{message};
}

// A rule as RRULE value or words; the empty text for "never" when allowed.
QString parseRule(const QString& text, bool neverAllowed)
{
    if (neverAllowed && text.trimmed().compare(QLatin1String("never"), Qt::CaseInsensitive) == 0)
        return {};
    const QString rule = repeat::ruleFromText(text);
    if (rule.isEmpty())
        //: %1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what
        //: the command line reads.
        usage(QCoreApplication::translate(
                  "CommandLine", "\"%1\" is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words "
                                 "such as daily, weekdays, \"every 3 days\", \"every 2 weeks on mon,thu\")")
                  .arg(text));
    return rule;
}

bool looksLikeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]\\d+$"));
    return number.match(text).hasMatch();
}

int parseId(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!digits.match(text).hasMatch() || !ok || id <= 0)
        usage(QCoreApplication::translate("CommandLine", "\"%1\" is not a task id (a whole number above 0)").arg(text));
    return id;
}

QDate parseDayArgument(const QString& text, const QDate& today)
{
    const auto day = parseDay(text, today);
    if (!day)
        //: %1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.
        usage(QCoreApplication::translate("CommandLine",
                                          "\"%1\" is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)")
                  .arg(text));
    return *day;
}

// An absolute http or https URL with a host.
bool isServerAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

std::optional<QDate> parseDay(const QString& text, const QDate& today)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression offset(QStringLiteral("^([+-])(\\d{1,7})$"));
    QDate day;
    if (text == QLatin1String("today")) {
        day = today;
    } else if (text == QLatin1String("tomorrow")) {
        day = today.addDays(1);
    } else if (text == QLatin1String("yesterday")) {
        day = today.addDays(-1);
    } else if (const auto match = offset.match(text); match.hasMatch()) {
        const int days = match.captured(2).toInt();
        day = today.addDays(match.captured(1) == QLatin1String("-") ? -days : days);
    } else if (const auto date = iso.match(text); date.hasMatch()) {
        day = QDate(date.captured(1).toInt(), date.captured(2).toInt(), date.captured(3).toInt());
    }
    // Days are kept as four-digit ISO text.
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return std::nullopt;
    return day;
}

Command parseCommandLine(const QStringList& arguments, const QDate& today)
{
    Command command;
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? arguments : arguments.mid(0, end);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        command.verb = Command::Help;
        return command;
    }
    if (arguments.isEmpty())
        usage(QCoreApplication::translate("CommandLine", "no command given"));
    if (arguments.first() == QLatin1String("--version")) {
        if (arguments.size() > 1)
            usage(QCoreApplication::translate("CommandLine", "--version takes no arguments"));
        command.verb = Command::Version;
        return command;
    }
    const auto found = verbs().constFind(arguments.first());
    if (found == verbs().cend())
        usage(QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(arguments.first()));
    const VerbInfo& info = found.value();
    const QString& verb = arguments.first();
    command.verb = info.verb;

    QStringList positionals;
    QHash<QString, QString> given;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == QLatin1String("-") || looksLikeNumber(argument) ||
            !argument.startsWith(QLatin1Char('-'))) {
            positionals.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        if (info.flags.contains(name)) {
            if (equals >= 0)
                //: %1 is an option's name (--json).
                usage(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(name));
            given.insert(name, QString());
        } else if (info.valued.contains(name)) {
            QString value;
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                //: %1 is an option's name (--due).
                usage(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
            if (given.contains(name))
                //: %1 is an option's name (--due).
                usage(QCoreApplication::translate("CommandLine", "%1 is given twice").arg(name));
            given.insert(name, value);
        } else {
            //: %1 is what was given, %2 the command's name (add, list...).
            usage(QCoreApplication::translate("CommandLine", "\"%1\" is not an option of %2").arg(argument, verb));
        }
    }
    if (positionals.size() < info.positionals) {
        //: %1 is the command's name (move, procrastinate...).
        const QString two = QCoreApplication::translate("CommandLine", "%1 needs two arguments");
        //: %1 is the command's name (add, done...).
        const QString one = QCoreApplication::translate("CommandLine", "%1 needs an argument");
        usage((info.positionals == 2 ? two : one).arg(verb));
    }
    if (positionals.size() > info.positionals + info.optional)
        //: %1 is the command's name, %2 the first argument too many.
        usage(QCoreApplication::translate("CommandLine", "too many arguments for %1: \"%2\"")
                  .arg(verb, positionals.last()));

    command.json = given.contains(QStringLiteral("--json"));
    switch (command.verb) {
    case Command::Add:
        command.title = positionals[0];
        if (command.title.trimmed().isEmpty())
            usage(QCoreApplication::translate("CommandLine", "Please Enter A Title"));
        command.description = given.value(QStringLiteral("--description"));
        command.special = given.contains(QStringLiteral("--special"));
        command.day = given.contains(QStringLiteral("--due"))
                          ? parseDayArgument(given.value(QStringLiteral("--due")), today)
                          : today;
        if (given.contains(QStringLiteral("--repeat")))
            command.rrule = parseRule(given.value(QStringLiteral("--repeat")), false);
        if (given.contains(QStringLiteral("--repeat-from"))) {
            const QString from = given.value(QStringLiteral("--repeat-from"));
            if (from != QLatin1String("due") && from != QLatin1String("done"))
                //: Keep --repeat-from, due and done in English. %1 is what was given.
                usage(QCoreApplication::translate("CommandLine", "--repeat-from takes due or done, not \"%1\"")
                          .arg(from));
            if (command.rrule.isEmpty())
                usage(QCoreApplication::translate("CommandLine", "--repeat-from goes with --repeat"));
            command.repeatFromDone = from == QLatin1String("done");
        }
        break;
    case Command::Repeat:
        command.id = parseId(positionals[0]);
        command.rrule = parseRule(positionals[1], true);
        break;
    case Command::List: {
        const bool pastDue = given.contains(QStringLiteral("--past-due"));
        const bool all = given.contains(QStringLiteral("--all"));
        if (int(pastDue) + int(all) + int(!positionals.isEmpty()) > 1)
            usage(QCoreApplication::translate("CommandLine", "list takes one of DAY, --past-due or --all"));
        command.scope = pastDue ? Command::PastDue : all ? Command::All : Command::OneDay;
        command.day = positionals.isEmpty() ? today : parseDayArgument(positionals[0], today);
        break;
    }
    case Command::Move:
        command.id = parseId(positionals[0]);
        command.day = parseDayArgument(positionals[1], today);
        break;
    case Command::Procrastinate: {
        command.id = parseId(positionals[0]);
        static const QRegularExpression count(QStringLiteral("^\\+?\\d{1,7}$"));
        const int days = count.match(positionals[1]).hasMatch() ? positionals[1].toInt() : 0;
        if (days <= 0)
            usage(QCoreApplication::translate("CommandLine", "\"%1\" is not a number of days (a whole number above 0)")
                      .arg(positionals[1]));
        command.days = days;
        break;
    }
    case Command::Export:
    case Command::Import:
        command.file = positionals[0];
        //: Keep "export", "import" and "-" in English: they are what the command line reads.
        if (command.file.isEmpty() && command.verb == Command::Export)
            usage(QCoreApplication::translate("CommandLine", "export needs a file name, or - for standard output"));
        if (command.file.isEmpty())
            usage(QCoreApplication::translate("CommandLine", "import needs a file name, or - for standard input"));
        break;
    case Command::Sync:
        command.setup = given.contains(QStringLiteral("--setup"));
        command.allowMassDelete = given.contains(QStringLiteral("--allow-mass-delete"));
        if (command.setup && command.allowMassDelete)
            usage(
                QCoreApplication::translate("CommandLine", "--allow-mass-delete is for a sync, not for sync --setup"));
        if (!command.setup) {
            if (!positionals.isEmpty())
                usage(QCoreApplication::translate("CommandLine",
                                                  "sync takes no arguments (to set it up: sync --setup URL USER)"));
            break;
        }
        if (positionals.size() < 2)
            usage(QCoreApplication::translate("CommandLine", "sync --setup needs URL and USER"));
        command.url = positionals[0];
        command.user = positionals[1];
        // Not repeated back when it holds a password: that would put it on the terminal and in logs.
        if (!QUrl(command.url).password().isEmpty())
            usage(QCoreApplication::translate("CommandLine",
                                              "URL must not hold a password: it is read from standard input"));
        if (!isServerAddress(QUrl(command.url, QUrl::StrictMode)))
            usage(QCoreApplication::translate("CommandLine",
                                              "\"%1\" is not a server address (an http:// or https:// URL)")
                      .arg(command.url));
        if (command.user.trimmed().isEmpty())
            usage(QCoreApplication::translate("CommandLine", "sync --setup needs a user name"));
        break;
    default: // show, done, undone, special, delete, skip
        command.id = parseId(positionals[0]);
        break;
    }
    return command;
}

QString helpText()
{
    // One text per paragraph, so that a translator works on whole paragraphs; the lines are broken by hand, as a
    // terminal shows them.
    static const char* const paragraphs[] = {
        //: The first line of --help. Keep "Chorewell", COMMAND and ARGUMENTS in English.
        QT_TRANSLATE_NOOP("CommandLine", "Usage: Chorewell [COMMAND [ARGUMENTS]]"),
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "With no command, shows the main screen. With a command, works on the task file directly and prints\n"
            "the result; it never opens a window."),
        //: The commands in --help. Translate "Commands:" and the descriptions (the right column, which starts at
        //: column 26); keep the command names, the option names and the words in capitals (TITLE, DAY, ID, FILE,
        //: RULE, URL, USER) in English, and the quoted reports as the program prints them in your language.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Commands:\n"
            "  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]\n"
            "                         add a task (due today unless --due says otherwise); prints its id\n"
            "  list [DAY | --past-due | --all] [--json]\n"
            "                         list the tasks due on DAY (default: today), every past-due task with the\n"
            "                         days it is late, or every task\n"
            "  show ID [--json]       show one task whole\n"
            "  done ID                mark the task complete; a repeating task stays complete on its day and\n"
            "                         moves on to its next time\n"
            "  undone ID              mark the task incomplete (also takes away special)\n"
            "  special ID             mark the task special\n"
            "  delete ID              delete the task\n"
            "  move ID DAY            make the task due on DAY\n"
            "  procrastinate ID N     make the task due N days after its own due day\n"
            "  repeat ID RULE|never   make the task repeat by RULE, or stop it repeating\n"
            "  skip ID                move a repeating task on to its next time without completing it\n"
            "  export FILE | -        write every task to an iCalendar file (- for standard output)\n"
            "  import FILE | -        add or update tasks from the VTODOs of an iCalendar file (- for standard\n"
            "                         input); prints \"N added, M updated, K skipped\"\n"
            "  sync                   send this file's changes to the task list on the server and fetch its\n"
            "                         changes; prints \"N sent, M received, K conflicts\"\n"
            "  sync --allow-mass-delete  the same, also when the server lost most of the synced tasks (without\n"
            "                         it, such a sync deletes none of them here and says so)\n"
            "  sync --setup URL USER  find the task list at the server's address URL for USER and keep them for\n"
            "                         sync; the password is read from standard input and kept in the desktop's\n"
            "                         secret service\n"
            "  --help                 show this text\n"
            "  --version              show the version"),
        //: Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, "add" and "list" in English: they are what the command
        //: line reads.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).\n"
            "ID is the number that add prints and list shows. Put -- before a TITLE that begins with \"-\"."),
        //: Keep --json, the key names and the quoted values in English: they are what --json prints.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status\n"
            "(\"incomplete\", \"complete\" or \"special\"), daysLate (0 unless the task is past due), repeat (the\n"
            "task's RRULE, or null) and repeatFrom (\"due\" or \"done\", or null)."),
        //: Keep RULE, the RRULE, the rule words (daily ... "every month on the last friday") and --repeat-from done
        //: in English: they are what the command line reads.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,\n"
            "weekdays, \"every 3 days\", \"every 2 weeks on mon,thu\", \"every month on day 15\",\n"
            "\"every month on the last friday\". A task repeats from its due day (a fixed schedule: the first time\n"
            "after the later of its day and today) unless --repeat-from done counts from the day it is done."),
        //: Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they
        //: are.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE's\n"
            "(else DTSTART's, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it\n"
            "special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs\n"
            "to a task already (exported from here, or imported before) updates that task. A file that cannot be\n"
            "read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the\n"
            "task file."),
        //: Keep URL, sync --setup and the addresses as they are; "Extras > Sync Settings..." names the main screen's
        //: menu items as they are translated there.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the\n"
            "server's address or the address of the task list itself. When the server holds several task lists,\n"
            "sync --setup lists them and ends with status 1: run it again with the address of the one to use.\n"
            "Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use\n"
            "https, or accept plain http in Extras > Sync Settings... of the main screen. The same settings are\n"
            "used by the main screen, which also syncs by itself every 15 minutes (as set there)."),
        //: The last line of --help. Keep the numbers.
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error."),
    };
    QStringList text;
    for (const char* paragraph : paragraphs)
        text.append(QCoreApplication::translate("CommandLine", paragraph));
    return text.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

} // namespace cli
