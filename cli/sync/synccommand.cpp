#include "cli/sync/synccommand.h"

#include "cli/commandline.h"
#include "cli/commands.h"
#include "cwl/sync/account.h"
#include "cwl/sync/caldav/davclient.h"
#include "cwl/sync/caldav/discovery.h"
#include "cwl/sync/secretstore.h"
#include "cwl/sync/syncrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace clisync {

namespace {

void write(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
}

// The terminal's settings while echo is off, for putting back on a signal too: a password prompt left by Ctrl+C
// must not leave the shell without echo.
int quietTerminal = -1;
termios echoingSettings{};

extern "C" void restoreEchoAndDie(int signal)
{
    if (quietTerminal >= 0)
        ::tcsetattr(quietTerminal, TCSANOW, &echoingSettings);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Terminal echo off for as long as it lives.
class NoEcho {
public:
    explicit NoEcho(int fd)
    {
        if (::tcgetattr(fd, &echoingSettings) != 0)
            return;
        quietTerminal = fd;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            ::signal(signal, restoreEchoAndDie);
        termios quiet = echoingSettings;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    ~NoEcho()
    {
        if (quietTerminal < 0)
            return;
        ::tcsetattr(quietTerminal, TCSAFLUSH, &echoingSettings);
        quietTerminal = -1;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            ::signal(signal, SIG_DFL);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;
};

// The first line of standard input; asked for without echo when it is a terminal.
std::optional<QString> readPassword(QIODevice& in, QIODevice& err, const QString& user)
{
    QByteArray line;
    auto* file = qobject_cast<QFile*>(&in);
    if (file && file->handle() >= 0 && ::isatty(file->handle())) {
        {
            // Echo goes off before the prompt shows, so nothing typed after it is ever echoed.
            const NoEcho quiet(file->handle());
            //: The prompt for the password at a terminal; %1 is the user name on the server.
            write(err, QCoreApplication::translate("CommandLine", "Password for %1: ").arg(user));
            line = file->readLine();
        }
        write(err, QStringLiteral("\n"));
    } else {
        line = in.readLine();
    }
    if (line.isEmpty())
        return std::nullopt;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

int setup(const cli::Command& command, QIODevice& in, QIODevice& out, QIODevice& err)
{
    const caldav::Account saved = caldav::Account::load();
    caldav::Account account;
    account.server = QUrl(command.url, QUrl::StrictMode);
    account.user = command.user;
    account.intervalMinutes = saved.intervalMinutes;
    // Plain http that the user accepted in the window stays accepted for the same host and port.
    account.insecureHttpAccepted = saved.insecureHttpAccepted && saved.server.scheme() == account.server.scheme() &&
                                   saved.server.host() == account.server.host() &&
                                   saved.server.port() == account.server.port();
    if (account.server.scheme().toLower() == QLatin1String("http") && !caldav::isLoopback(account.server) &&
        !account.insecureHttpAccepted) {
        //: %1 is the server's host name. "Extras > Sync Settings..." names the main screen's menu items as they
        //: are translated there.
        write(err, QCoreApplication::translate("CommandLine",
                                               "Plain http to %1 would send the password and the tasks unencrypted: "
                                               "use an https address, or accept plain http for this server in Extras > "
                                               "Sync Settings... of the main screen.\n")
                       .arg(account.server.host()));
        return cli::Failure;
    }

    const std::optional<QString> password = readPassword(in, err, account.user);
    if (!password || password->isEmpty()) {
        write(err, QCoreApplication::translate("CommandLine", "No password was given on standard input.\n"));
        return cli::Failure;
    }

    QNetworkAccessManager network;
    caldav::Discovery discovery(network);
    QEventLoop loop;
    bool done = false;
    QList<caldav::TaskList> lists;
    QString error;
    QObject::connect(&discovery, &caldav::Discovery::finished, &loop,
                     [&](const QList<caldav::TaskList>& found, const QString& failure) {
                         lists = found;
                         error = failure;
                         done = true;
                         loop.quit();
                     });
    discovery.start(account.server, account.user, *password, account.insecureHttpAccepted);
    if (!done)
        loop.exec();
    if (!error.isEmpty()) {
        write(err, error + QLatin1Char('\n'));
        return cli::Failure;
    }
    if (lists.isEmpty()) {
        //: %1 is the server's address.
        write(err, QCoreApplication::translate("CommandLine", "No task lists were found at %1.\n")
                       .arg(account.server.toDisplayString()));
        return cli::Failure;
    }
    if (lists.size() > 1) {
        //: %1 is the server's address; keep the command as it is.
        QString text = QCoreApplication::translate("CommandLine",
                                                   "%1 holds %n task lists. Run \"Chorewell sync --setup URL USER\" "
                                                   "again with the address of the one to sync with:\n",
                                                   nullptr, int(lists.size()))
                           .arg(account.server.toDisplayString());
        for (const caldav::TaskList& list : lists)
            text += QStringLiteral("  %1  %2\n").arg(list.url.toDisplayString(), list.displayName);
        write(err, text);
        return cli::Failure;
    }

    // The password first: without it kept, the settings stay as they were.
    secrets::SecretStore::writeNow(account.secretKey(), *password);
    account.collection = lists.first().url;
    account.save();
    const QString name = lists.first().displayName;
    const QString address = account.collection.toDisplayString();
    //: %1 is the task list's address on the server.
    const QString unnamed = QCoreApplication::translate("CommandLine", "Sync is set up with the task list at %1.\n");
    //: %1 is the task list's name, %2 its address on the server.
    const QString named =
        QCoreApplication::translate("CommandLine", "Sync is set up with the task list \"%1\" at %2.\n");
    write(out, name.isEmpty() ? unnamed.arg(address) : named.arg(name, address));
    return cli::Success;
}

int syncOnce(const QString& taskFile, bool allowMassDelete, QIODevice& out, QIODevice& err)
{
    syncrun::SyncRun run(taskFile);
    QEventLoop loop;
    bool done = false;
    caldav::SyncResult result;
    QObject::connect(&run, &syncrun::SyncRun::finished, &loop, [&](const caldav::SyncResult& outcome, bool) {
        result = outcome;
        done = true;
        loop.quit();
    });
    // CWL may be syncing the same file just now: its sync is short, so wait for it rather than fail.
    run.start(std::chrono::minutes(2), allowMassDelete);
    if (!done)
        loop.exec();
    if (!result.ok) {
        write(err, result.text() + QLatin1Char('\n'));
        return cli::Failure;
    }
    write(out, result.text() + QLatin1Char('\n'));
    return cli::Success;
}

} // namespace

int run(const cli::Command& command, const QStringList&, const QString& taskFile, QIODevice& in, QIODevice& out,
        QIODevice& err)
{
    return command.setup ? setup(command, in, out, err) : syncOnce(taskFile, command.allowMassDelete, out, err);
}

} // namespace clisync
