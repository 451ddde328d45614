/*
 * Tests launcher::callBus, the launcher's own D-Bus client, against real dbus-daemon processes and
 * against a socket peer that breaks the protocol. It then runs the built launcher on a private bus
 * to see how the activation token and startup id reach CWL, and how a CWL that fails or leaves is
 * handled. Bus starts a daemon on a given address and reads back the address the daemon prints.
 * FakeBus serves one connection from a thread, and FakeCwl owns the CWL name and records the
 * arguments of one ShowMainScreenWithToken call. Sockets, daemons and program copies all live in a
 * per-test QTemporaryDir, and the launcher is pointed at the private bus through
 * DBUS_SESSION_BUS_ADDRESS.
 */
#include "launcher/busclient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dbus/dbus.h>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using launcher::BusAnswer;

namespace {

// Real messages as libdbus writes them, for a peer to send.
QByteArray marshal(DBusMessage* message)
{
    // Takes the message over: it is unreffed here, so the caller must not touch it afterwards.
    dbus_message_set_serial(message, 7);
    char* bytes = nullptr;
    int length = 0;
    dbus_message_marshal(message, &bytes, &length);
    QByteArray data(bytes, length);
    // The bytes are copied into data before dbus_free releases libdbus's buffer.
    dbus_free(bytes);
    dbus_message_unref(message);
    return data;
}

// An error reply as a bus would pass it on, made in answer to a throwaway call whose serial
// becomes its reply serial, with the sender and destination a daemon would stamp on it.
QByteArray errorReply(const char* name, const char* text)
{
    DBusMessage* call = dbus_message_new_method_call("a.b", "/a", "a.b", "M");
    dbus_message_set_serial(call, 2);
    DBusMessage* error = dbus_message_new_error(call, name, text);
    dbus_message_set_sender(error, ":1.4");
    dbus_message_set_destination(error, ":1.5");
    dbus_message_unref(call);
    return marshal(error);
}

void setU32(QByteArray& data, int at, quint32 value)
{
    // Least significant byte first, four bytes from offset at.
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (8 * i));
}

// A bus daemon of the test's own, listening where it is told.
class Bus {
public:
    // --print-address=1 makes the daemon write its full address to standard output; an empty
    // address() means it did not start or print within 10 s, which every test checks first.
    explicit Bus(const QString& address)
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + address,
                        QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    }
    ~Bus()
    {
        // Killed and waited for, so the daemon is gone before its QProcess is destroyed.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// A peer that speaks the bus's side of the start and then answers with the given bytes (and closes).
class FakeBus {
public:
    // Bound and listening before the constructor returns, so a client started right after finds
    // the socket; the thread then serves one connection only.
    FakeBus(const QString& path, QByteArray authAnswer, QByteArray then)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // address is zero-initialised, so the copied path ends with a zero byte as long as it is
        // shorter than sun_path.
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        // authAnswer and then are captured by value, since the constructor's parameters are gone
        // when the thread uses them.
        m_thread = std::thread([this, authAnswer, then] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            QByteArray got;
            char chunk[256];
            // Reads until a CRLF has come, however the client's first line is split across reads;
            // a closed or failed read ends the wait early.
            while (!got.contains("\r\n")) {
                const ssize_t n = ::read(peer, chunk, sizeof chunk);
                if (n <= 0)
                    break;
                got.append(chunk, int(n));
            }
            (void)!::send(peer, authAnswer.constData(), size_t(authAnswer.size()), MSG_NOSIGNAL);
            // The answer above goes out with MSG_NOSIGNAL, so a client that already hung up gives
            // an error instead of SIGPIPE ending the test; BEGIN is awaited next, and a client
            // that refused the answer ends this loop by closing.
            while (!got.contains("BEGIN\r\n")) {
                const ssize_t n = ::read(peer, chunk, sizeof chunk);
                if (n <= 0)
                    break;
                got.append(chunk, int(n));
            }
            (void)!::send(peer, then.constData(), size_t(then.size()), MSG_NOSIGNAL);
            // Held open until the client gives up, so that its time-out (not a closed socket) ends it.
            while (::read(peer, chunk, sizeof chunk) > 0) {
            }
            ::close(peer);
        });
    }
    // shutdown wakes an accept still waiting for a client that never came, so join cannot hang
    // there; a connection already taken ends when the client closes it.
    ~FakeBus()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

private:
    // The listening socket, closed only after the thread has been joined.
    int m_listener = -1;
    std::thread m_thread;
};

// GetId on the bus daemon itself: every dbus-daemon answers it, with no other peer needed.
launcher::BusCall busGetId()
{
    launcher::BusCall call;
    call.destination = "org.freedesktop.DBus";
    call.path = "/org/freedesktop/DBus";
    call.interface = "org.freedesktop.DBus";
    call.member = "GetId";
    return call;
}

// Unlike the other launcher test's helper, this makes no folders; bin must exist first.
bool makeProgram(const QString& path, const QByteArray& script)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(script) == script.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Serves the name as CWL would, answering one ShowMainScreenWithToken; its arguments, joined by "|".
class FakeCwl {
public:
    // A private connection that registers and asks for com.vantrey.CWL without queueing; owns() is
    // true only if it became the primary owner, and only then does the serving thread start.
    explicit FakeCwl(const QString& address)
    {
        DBusError error;
        dbus_error_init(&error);
        m_connection = dbus_connection_open_private(address.toUtf8().constData(), &error);
        // Each step runs only if the one before succeeded, so a failed open or register leaves
        // m_owns false and no thread.
        m_owns = m_connection && dbus_bus_register(m_connection, &error) &&
                 dbus_bus_request_name(m_connection, "com.vantrey.CWL", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                     DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        if (m_owns)
            m_thread = std::thread([this] { serve(); });
    }
    ~FakeCwl()
    {
        // Joined before closing, so the connection is not closed while serve still uses it.
        if (m_thread.joinable())
            m_thread.join();
        if (m_connection) {
            dbus_connection_close(m_connection);
            dbus_connection_unref(m_connection);
        }
    }
    bool owns() const { return m_owns; }
    // Once the call has been answered (or 20 s have passed).
    QString arguments()
    {
        // m_arguments is read only after the serving thread has ended, so it is never read while
        // serve writes it.
        if (m_thread.joinable())
            m_thread.join();
        return m_arguments;
    }

private:
    // Pumps the connection until a ShowMainScreenWithToken has been answered or the connection is
    // lost; each wait for traffic lasts at most 20 s.
    void serve()
    {
        bool answered = false;
        // Every message waiting is handled before the next wait; other calls are dropped
        // unanswered.
        while (!answered && dbus_connection_read_write(m_connection, 20000)) {
            while (DBusMessage* message = dbus_connection_pop_message(m_connection)) {
                if (dbus_message_is_method_call(message, "com.vantrey.CWL.clsChorewell", "ShowMainScreenWithToken")) {
                    const char* token = nullptr;
                    const char* startupId = nullptr;
                    // If the call does not carry two strings, m_arguments stays empty, yet the
                    // call is still answered.
                    if (dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &token, DBUS_TYPE_STRING, &startupId,
                                              DBUS_TYPE_INVALID))
                        m_arguments = QString::fromUtf8(token) + u'|' + QString::fromUtf8(startupId);
                    // The reply lets the launcher's pending call return.
                    DBusMessage* reply = dbus_message_new_method_return(message);
                    dbus_connection_send(m_connection, reply, nullptr);
                    // Flushed so the reply leaves before the thread ends and the connection is
                    // later closed.
                    dbus_connection_flush(m_connection);
                    dbus_message_unref(reply);
                    answered = true;
                }
                dbus_message_unref(message);
            }
        }
    }

    DBusConnection* m_connection = nullptr;
    // Set once in the constructor and read by the test to know the name was won.
    bool m_owns = false;
    std::thread m_thread;
    // token and startup id joined by "|", or empty until a call with two strings came.
    QString m_arguments;
};

// An OK line in the form of the D-Bus authentication protocol's server reply, after which the
// client goes on to send BEGIN.
const QByteArray AuthOk = "OK 0123456789abcdef0123456789abcdef\r\n";

} // namespace

// The launcher's D-Bus: calls on real bus daemons and on peers that misbehave, and what it passes on to CWL.
class TestLauncherBus : public QObject {
    Q_OBJECT

private slots:
    // The launcher's call on real bus daemons: how each kind of address is reached, and the answers.
    void callsARealBus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("member");
        // A BusAnswer outcome as an int so it fits a test column; errorName is the error name the
        // answer must carry, empty when none.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("errorName");
        // @bus, @abstract and @missing are placeholders the test replaces with real paths and
        // names.
        QTest::newRow("path") << "unix:path=@bus"
                              << "GetId" << int(BusAnswer::Returned) << QString();
        QTest::newRow("abstract") << "unix:abstract=@abstract"
                                  << "GetId" << int(BusAnswer::Returned) << QString();
        // The addresses between ";" are tried in turn: the first has no socket, the second is a
        // transport the launcher does not speak, and the third reaches the daemon.
        QTest::newRow("past a missing socket and a transport not spoken")
            << "unix:path=@missing;tcp:host=127.0.0.1,port=9;unix:path=@bus"
            << "GetId" << int(BusAnswer::Returned) << QString();
        // "CWL" turns the call into one on the CWL name, which nobody owns on this bus; with
        // auto-start off the daemon answers NameHasNoOwner instead of trying to start a service.
        QTest::newRow("nobody owns the name")
            << "unix:path=@bus"
            << "CWL" << int(BusAnswer::ErrorReply) << "org.freedesktop.DBus.Error.NameHasNoOwner";
        QTest::newRow("no such method") << "unix:path=@bus"
                                        << "NoSuchMethod" << int(BusAnswer::ErrorReply)
                                        << "org.freedesktop.DBus.Error.UnknownMethod";
        // Only a socket that is not there: the answer is NoBus, not an error reply.
        QTest::newRow("no bus there") << "unix:path=@missing"
                                      << "GetId" << int(BusAnswer::NoBus) << QString();
    }

    void callsARealBus()
    {
        QFETCH(QString, address);
        QFETCH(QString, member);
        QFETCH(int, outcome);
        QFETCH(QString, errorName);
        QTemporaryDir root;
        // Abstract socket names live outside the file system, so the pid keeps runs at the same
        // time apart.
        const QString abstract = QStringLiteral("chorewell-test-%1").arg(::getpid());
        // Both daemons start for every row, so each address form has a bus to reach.
        Bus pathBus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("bus")));
        Bus abstractBus(QStringLiteral("unix:abstract=") + abstract);
        QVERIFY(!pathBus.address().isEmpty() && !abstractBus.address().isEmpty());
        // replace works in place and returns the string, so the three calls chain on address
        // itself.
        address.replace(QLatin1String("@bus"), root.filePath(QStringLiteral("bus")))
            .replace(QLatin1String("@abstract"), abstract)
            .replace(QLatin1String("@missing"), root.filePath(QStringLiteral("missing")));
        launcher::BusCall call = busGetId();
        if (member == QLatin1String("CWL")) {
            call.destination = "com.vantrey.CWL";
            call.path = "/clsChorewell";
            call.interface = "com.vantrey.CWL.clsChorewell";
            call.member = "ShowMainScreenWithToken";
            call.arguments = {"token", ""};
            // Off so the daemon does not try to start a CWL service for the name.
            call.autoStart = false;
        } else {
            call.member = member.toStdString();
        }
        // The time-out is whatever BusCall defaults to; only the misbehaving-peer test sets its
        // own.
        const BusAnswer answer = launcher::callBus(address.toStdString(), call);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(QString::fromStdString(answer.errorName), errorName);
        // Every outcome but Returned carries a message to show the user.
        if (outcome != BusAnswer::Returned)
            QVERIFY(!answer.message.empty());
        // For NoBus the message names the socket that failed, here the path ending in "missing".
        if (outcome == BusAnswer::NoBus)
            QVERIFY2(answer.message.find("missing") != std::string::npos, answer.message.c_str());
    }

    // A peer at the bus's address that is no bus: refused, cut off or silent, the call ends within its time-out
    // (the peer holds the connection open until then) without success.
    void aPeerThatMisbehaves_data()
    {
        QTest::addColumn<QByteArray>("authAnswer");
        QTest::addColumn<QByteArray>("then");
        QByteArray huge = errorReply("a.b.Failed", "gone");
        // Bytes 4 to 7 of a D-Bus message hold the body length; this claims 0x7ffffff0 bytes, just
        // under 2 GiB, none of which follows.
        setU32(huge, 4, 0x7ffffff0);
        QTest::newRow("refused") << QByteArray("REJECTED EXTERNAL\r\n") << QByteArray();
        // 4096 bytes with no line end: the client must not go on reading an answer that never
        // ends.
        QTest::newRow("AUTH answer never ends") << QByteArray(4096, 'O') << QByteArray();
        // Authentication succeeds, then what comes is not a D-Bus message at all.
        QTest::newRow("garbage") << AuthOk << QByteArray("HTTP/1.1 200 OK\r\n\r\n");
        QTest::newRow("a message claiming 2 GiB") << AuthOk << huge;
        // Authenticated but never answers: only the time-out can end the call.
        QTest::newRow("silent") << AuthOk << QByteArray();
    }

    void aPeerThatMisbehaves()
    {
        QFETCH(QByteArray, authAnswer);
        QFETCH(QByteArray, then);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("bus"));
        BusAnswer answer;
        {
            FakeBus peer(path, authAnswer, then);
            launcher::BusCall call = busGetId();
            // 300 ms keeps each row short; the peer holds the connection open until the client
            // gives up.
            call.timeoutMs = 300;
            answer = launcher::callBus("unix:path=" + QFile::encodeName(path).toStdString(), call);
        }
        // NoBus or Failed are both taken; which one depends on the stage at which the peer went
        // wrong.
        QVERIFY2(answer.outcome == BusAnswer::NoBus || answer.outcome == BusAnswer::Failed, answer.message.c_str());
        QVERIFY(!answer.message.empty());
    }

    // The desktop's permission to take the focus reaches CWL whichever way the launcher reaches it, and never the
    // command line.
    void passesTheActivationOnToCwlOnly_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("startupId");
        QTest::newRow("to a running CWL") << "running"
                                          << "wl-token-1"
                                          << "menu-4711_TIME123456";
        // No token and no startup id in the environment: CWL gets two empty strings, so expected
        // is "|".
        QTest::newRow("to a running CWL, none given") << "running" << QString() << QString();
        QTest::newRow("to a CWL started") << "started"
                                          << "wl-token-2"
                                          << "menu-4712_TIME123457";
        // chorewell-cli must see neither variable, so what it writes is just "|".
        QTest::newRow("not to the command line") << "command line"
                                                 << "wl-token-3"
                                                 << "menu-4713_TIME123458";
    }

    void passesTheActivationOnToCwlOnly()
    {
        QFETCH(QString, way);
        QFETCH(QString, token);
        QFETCH(QString, startupId);
        QTemporaryDir root;
        Bus bus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("bus")));
        QVERIFY(!bus.address().isEmpty());
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString seen = root.filePath(QStringLiteral("seen"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::copy(QStringLiteral(LAUNCHER_EXECUTABLE), bin + QStringLiteral("/Chorewell")));
        // A shell line that writes both variables, joined by "|", to the seen file; the fake CWL
        // and chorewell-cli both use it to tell what they were started with.
        const QByteArray saysWhatItGot =
            "printf '%s|%s' \"$XDG_ACTIVATION_TOKEN\" \"$DESKTOP_STARTUP_ID\" >'" + QFile::encodeName(seen) + "'\n";
        // Started with --show-main-screen, this CWL also writes "0E" to the descriptor whose
        // number is its second argument, which the launcher reads as CWL's report.
        QVERIFY(makeProgram(bin + QStringLiteral("/CWL"),
                            "#!/bin/sh\n" + saysWhatItGot +
                                "[ \"$1\" = --show-main-screen ] && eval \"printf 0E >&$2\"\n"));
        QVERIFY(makeProgram(bin + QStringLiteral("/chorewell-cli"), "#!/bin/sh\n" + saysWhatItGot));
        // Only the "running" rows own the name; the others leave it free, so the launcher starts
        // bin/CWL itself.
        std::unique_ptr<FakeCwl> running;
        if (way == QLatin1String("running")) {
            running = std::make_unique<FakeCwl>(bus.address());
            QVERIFY(running->owns());
        }

        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Both activation variables are removed from the inherited environment first, so only the
        // row's values, if any, are there.
        environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (!token.isEmpty())
            environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
        if (!startupId.isEmpty())
            environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        launcher.setProcessEnvironment(environment);
        // "list" makes this a command-line run; with no arguments the launcher brings up CWL.
        launcher.start(bin + QStringLiteral("/Chorewell"),
                       way == QLatin1String("command line") ? QStringList{QStringLiteral("list")} : QStringList{});
        QVERIFY(launcher.waitForFinished(20000));
        QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());
        // Empty token and startup id give "|", the same as the command-line row.
        const QString expected = way == QLatin1String("command line") ? QStringLiteral("|") : token + u'|' + startupId;
        // A running FakeCwl's recorded call arguments, or else what the started program wrote to
        // seen.
        QCOMPARE(running ? running->arguments() : QString::fromUtf8(readFile(seen)), expected);
    }

    // A CWL that cannot start (here: a display it cannot open) is reported with the reason and status 1, not
    // with the report window's own crash.
    void aCwlThatCannotStartIsReported()
    {
        QTemporaryDir root;
        Bus bus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("bus")));
        QVERIFY(!bus.address().isEmpty());
        const QString bin = root.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::copy(QStringLiteral(LAUNCHER_EXECUTABLE), bin + QStringLiteral("/Chorewell")));
        // The real CWL, under the name the launcher looks for beside itself.
        QVERIFY(QFile::link(QStringLiteral(CWL_EXECUTABLE), bin + QStringLiteral("/CWL")));

        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        // An X display number from 900 to 989 taken from the pid, for example pid 12345 gives
        // 12345 % 90 = 15 and ":915"; CWL cannot open it, so it ends before being ready.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(900 + ::getpid() % 90));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With no Wayland display and no platform forced, Qt goes to the DISPLAY set above.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The launcher's runtime file goes into the temporary folder, which QTemporaryDir makes
        // owner-only.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
        launcher.setProcessEnvironment(environment);
        launcher.start(bin + QStringLiteral("/Chorewell"), {});
        QVERIFY(launcher.waitForFinished(60000));
        const QByteArray said = launcher.readAllStandardError();
        // A normal exit shows the launcher itself did not crash while reporting.
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QVERIFY2(launcher.exitCode() == 1, said.constData());
        QVERIFY2(said.contains("Chorewell: CWL ended before it was ready"), said.constData());
    }

    // A CWL that leaves the bus without answering (it was quitting, or was killed): the launcher asks again,
    // finds nobody serving and starts CWL itself, rather than report that CWL cannot be reached.
    void aCwlEndingWithoutAnAnswerIsStartedAgain()
    {
        QTemporaryDir root;
        Bus bus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("bus")));
        QVERIFY(!bus.address().isEmpty());
        const QString bin = root.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::copy(QStringLiteral(LAUNCHER_EXECUTABLE), bin + QStringLiteral("/Chorewell")));
        // Started to show the main screen, this CWL reports it shown and ending at once.
        QFile cwl(bin + QStringLiteral("/CWL"));
        // A plain script, no shell line for the environment: this test looks only at the
        // launcher's status.
        QVERIFY(cwl.open(QIODevice::WriteOnly));
        cwl.write("#!/bin/sh\n[ \"$1\" = --show-main-screen ] && eval \"printf 0E >&$2\"\n");
        cwl.close();
        QVERIFY(cwl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        DBusError error;
        dbus_error_init(&error);
        // The test itself owns the name on a private connection, so it stands for a running CWL.
        DBusConnection* owner = dbus_connection_open_private(bus.address().toUtf8().constData(), &error);
        QVERIFY(owner && dbus_bus_register(owner, &error));
        QCOMPARE(dbus_bus_request_name(owner, "com.vantrey.CWL", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
                 DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
        // Reads until the first ShowMainScreenWithToken, never replies, then closes, so the name
        // loses its owner while the launcher's call waits.
        std::thread ends([owner] {
            bool called = false;
            while (!called && dbus_connection_read_write(owner, 20000)) {
                while (DBusMessage* message = dbus_connection_pop_message(owner)) {
                    called = called || dbus_message_is_method_call(message, "com.vantrey.CWL.clsChorewell",
                                                                   "ShowMainScreenWithToken");
                    dbus_message_unref(message);
                }
            }
            dbus_connection_close(owner);
            dbus_connection_unref(owner);
        });

        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.remove(QStringLiteral("DISPLAY")); // a failure is said on stderr only
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        launcher.setProcessEnvironment(environment);
        launcher.start(bin + QStringLiteral("/Chorewell"), {});
        // Joined before any QVERIFY can return from the test, since a std::thread destroyed while
        // still joinable ends the whole program.
        const bool finished = launcher.waitForFinished(20000);
        ends.join();
        QVERIFY(finished);
        // Status 0: the launcher asked again, found nobody, and started the script, which reported
        // itself shown.
        QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());
    }
};

QTEST_GUILESS_MAIN(TestLauncherBus)
#include "tst_launcherbus.moc"
