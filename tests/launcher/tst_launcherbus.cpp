#include "launcher/busaddress.h"
#include "launcher/busclient.h"
#include "launcher/busmessage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dbus/dbus.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using launcher::BusAnswer;
using launcher::BusEndpoint;
namespace busmessage = launcher::busmessage;

Q_DECLARE_METATYPE(std::vector<BusEndpoint>)

namespace {

// Real messages as libdbus writes them, to read back.
QByteArray marshal(DBusMessage* message)
{
    dbus_message_set_serial(message, 7);
    char* bytes = nullptr;
    int length = 0;
    dbus_message_marshal(message, &bytes, &length);
    QByteArray data(bytes, length);
    dbus_free(bytes);
    dbus_message_unref(message);
    return data;
}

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

QByteArray methodReturn()
{
    DBusMessage* call = dbus_message_new_method_call("a.b", "/a", "a.b", "M");
    dbus_message_set_serial(call, 2);
    DBusMessage* reply = dbus_message_new_method_return(call);
    const char* name = ":1.5";
    dbus_message_append_args(reply, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    dbus_message_unref(call);
    return marshal(reply);
}

QByteArray nameAcquired()
{
    DBusMessage* signal = dbus_message_new_signal("/org/freedesktop/DBus", "org.freedesktop.DBus", "NameAcquired");
    const char* name = ":1.5";
    dbus_message_append_args(signal, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    return marshal(signal);
}

void setU32(QByteArray& data, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (8 * i));
}

// A bus daemon of the test's own, listening where it is told.
class Bus {
public:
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
    FakeBus(const QString& path, QByteArray authAnswer, QByteArray then)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        m_thread = std::thread([this, authAnswer, then] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            QByteArray got;
            char chunk[256];
            while (!got.contains("\r\n")) {
                const ssize_t n = ::read(peer, chunk, sizeof chunk);
                if (n <= 0)
                    break;
                got.append(chunk, int(n));
            }
            (void)!::send(peer, authAnswer.constData(), size_t(authAnswer.size()), MSG_NOSIGNAL);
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
    ~FakeBus()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

private:
    int m_listener = -1;
    std::thread m_thread;
};

launcher::BusCall busGetId()
{
    launcher::BusCall call;
    call.destination = "org.freedesktop.DBus";
    call.path = "/org/freedesktop/DBus";
    call.interface = "org.freedesktop.DBus";
    call.member = "GetId";
    return call;
}

const QByteArray AuthOk = "OK 0123456789abcdef0123456789abcdef\r\n";

} // namespace

// The launcher's own D-Bus: the session bus's address as libdbus finds it, the messages it reads, and calls on
// real bus daemons and on peers that misbehave.
class TestLauncherBus : public QObject {
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<std::vector<BusEndpoint>>("endpoints");
        using E = BusEndpoint;
        QTest::newRow("path") << "unix:path=/run/user/1000/bus" << true
                              << std::vector<E>{{E::Path, "/run/user/1000/bus"}};
        QTest::newRow("abstract, with a guid") << "unix:abstract=/tmp/dbus-Xy,guid=0123456789abcdef" << true
                                               << std::vector<E>{{E::Abstract, "/tmp/dbus-Xy"}};
        QTest::newRow("escaped value") << "unix:path=/home/a%20b/%c3%a9bus" << true
                                       << std::vector<E>{{E::Path, "/home/a b/\xc3\xa9"
                                                                   "bus"}};
        QTest::newRow("in order, other transports left out")
            << "tcp:host=localhost,port=4;unix:path=/a;autolaunch:;unix:abstract=b" << true
            << std::vector<E>{{E::Path, "/a"}, {E::Autolaunch, ""}, {E::Abstract, "b"}};
        QTest::newRow("server-only unix entries left out")
            << "unix:tmpdir=/tmp;unix:runtime=yes;unix:path=/b" << true << std::vector<E>{{E::Path, "/b"}};
        QTest::newRow("nothing usable") << "tcp:host=localhost,port=4" << true << std::vector<E>{};
        QTest::newRow("unescaped space") << "unix:path=/a b" << false << std::vector<E>{};
        QTest::newRow("escape cut short") << "unix:path=/a%2" << false << std::vector<E>{};
        QTest::newRow("escape not hex") << "unix:path=/a%zz" << false << std::vector<E>{};
        QTest::newRow("no transport") << "path=/a" << false << std::vector<E>{};
        QTest::newRow("key without value") << "unix:path" << false << std::vector<E>{};
        QTest::newRow("path and abstract") << "unix:path=/a,abstract=b" << false << std::vector<E>{};
        QTest::newRow("empty") << "" << false << std::vector<E>{};
    }

    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QFETCH(std::vector<BusEndpoint>, endpoints);
        std::vector<BusEndpoint> parsed;
        std::string error;
        QCOMPARE(launcher::parseBusAddress(address.toStdString(), &parsed, &error), valid);
        QCOMPARE(error.empty(), valid);
        if (valid)
            QVERIFY(parsed == endpoints);
    }

    // Unset, the address is the runtime folder's bus when that is a socket of this user's; else autolaunch.
    void sessionAddressFallsBackAsLibdbusDoes_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("runtimeBus");
        QTest::newRow("a socket of ours") << "socket" << true;
        QTest::newRow("another user's socket") << "socket, another user's" << false;
        QTest::newRow("a plain file") << "file" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void sessionAddressFallsBackAsLibdbusDoes()
    {
        QFETCH(QString, setup);
        QFETCH(bool, runtimeBus);
        QTemporaryDir root;
        const QString runtime = root.filePath(QStringLiteral("run time"));
        QVERIFY(QDir().mkpath(runtime));
        const QString bus = runtime + QStringLiteral("/bus");
        std::unique_ptr<FakeBus> socket;
        if (setup.startsWith(QLatin1String("socket")))
            socket = std::make_unique<FakeBus>(bus, QByteArray(), QByteArray());
        if (setup == QLatin1String("socket, another user's") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        if (setup == QLatin1String("socket, another user's"))
            QVERIFY(::lchown(QFile::encodeName(bus).constData(), ::getuid() + 1, ::getgid()) == 0);
        if (setup == QLatin1String("file")) {
            QFile file(bus);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const std::string address = launcher::sessionBusAddress();
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/given");
        const std::string given = launcher::sessionBusAddress();
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        if (savedAddress.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");

        QCOMPARE(given, std::string("unix:path=/given"));
        if (!runtimeBus) {
            QCOMPARE(address, std::string("autolaunch:"));
            return;
        }
        std::vector<BusEndpoint> endpoints;
        std::string error;
        QVERIFY(launcher::parseBusAddress(address, &endpoints, &error));
        QVERIFY(endpoints == (std::vector<BusEndpoint>{{BusEndpoint::Path, QFile::encodeName(bus).toStdString()}}));
    }

    void readsWhatLibdbusWrites_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("errorName");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << errorReply("com.vantrey.CWL.Error.Failed", "The file /t\xc3\xa4sks.mdb is gone.") << 3
                               << "com.vantrey.CWL.Error.Failed" << QStringLiteral("The file /t\u00e4sks.mdb is gone.");
        QTest::newRow("error without text") << errorReply("a.b.Failed", nullptr) << 3 << "a.b.Failed" << QString();
        QTest::newRow("return") << methodReturn() << 2 << QString() << ":1.5";
        QTest::newRow("signal") << nameAcquired() << 4 << QString() << ":1.5";
    }

    void readsWhatLibdbusWrites()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, type);
        QFETCH(QString, errorName);
        QFETCH(QString, text);
        busmessage::Message message;
        std::size_t size = 0;
        // Every shorter piece may still become this message; none is taken for one.
        for (int cut = 0; cut < data.size(); ++cut)
            QVERIFY2(busmessage::read(data.constData(), size_t(cut), &message, &size) == busmessage::Status::NeedMore,
                     qPrintable(QString::number(cut)));
        const QByteArray two = data + data;
        QCOMPARE(busmessage::read(two.constData(), size_t(two.size()), &message, &size), busmessage::Status::Complete);
        QCOMPARE(size, size_t(data.size()));
        QCOMPARE(int(message.type), type);
        QCOMPARE(message.serial, 7u);
        QCOMPARE(message.replySerial, type == 4 ? 0u : 2u);
        QCOMPARE(QString::fromStdString(message.errorName), errorName);
        QCOMPARE(QString::fromStdString(message.text), text);
    }

    // Both byte orders: the bus passes a peer's message on in the peer's own.
    void readsBothByteOrders()
    {
        const QByteArray little("l\2\0\1\0\0\0\0\x2a\0\0\0\x08\0\0\0\5\1u\0\2\0\0\0", 24);
        const QByteArray big("B\2\0\1\0\0\0\0\0\0\0\x2a\0\0\0\x08\5\1u\0\0\0\0\2", 24);
        for (const QByteArray& data : {little, big}) {
            busmessage::Message message;
            std::size_t size = 0;
            QCOMPARE(busmessage::read(data.constData(), size_t(data.size()), &message, &size),
                     busmessage::Status::Complete);
            QCOMPARE(size, size_t(24));
            QCOMPARE(message.serial, 42u);
            QCOMPARE(message.replySerial, 2u);
        }
    }

    void refusesWhatTheFormatDoesNotAllow_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray error = errorReply("a.b.Failed", "gone");
        const int text = error.indexOf("gone");
        const int name = error.indexOf("a.b.Failed");
        auto changed = [](QByteArray data, int at, const QByteArray& bytes) {
            return data.replace(at, bytes.size(), bytes);
        };
        QTest::newRow("byte order") << changed(error, 0, "x");
        QTest::newRow("version") << changed(error, 3, "\2");
        QTest::newRow("serial 0") << changed(error, 8, QByteArray(4, '\0'));
        QByteArray huge = error;
        setU32(huge, 4, 0x7fffffff);
        QTest::newRow("body larger than allowed") << huge;
        QByteArray hugeFields = error;
        setU32(hugeFields, 12, 0x10000000);
        QTest::newRow("header larger than allowed") << hugeFields;
        QTest::newRow("text not closed by a zero byte") << changed(error, text + 4, "!");
        QByteArray longText = error;
        setU32(longText, text - 4, 0x1000);
        QTest::newRow("text longer than the body") << longText;
        QTest::newRow("text not UTF-8") << changed(error, text, "\xff");
        QTest::newRow("zero byte inside the text") << changed(error, text + 1, QByteArray(1, '\0'));
        QTest::newRow("error name not UTF-8") << changed(error, name, "\xc0\xae");
        QVERIFY((name + 11) % 8 != 0); // the error name's field is followed by padding
        QTest::newRow("padding not zero") << changed(error, name + 11, "\1");
        // The ERROR_NAME field (4, "s") turned into an unknown field: an Error without its name.
        QTest::newRow("error without a name") << changed(error, name - 8, "\x30");
        QTest::newRow("header field of the wrong type") << changed(error, name - 6, "u");
        QTest::newRow("unknown header field of a container type")
            << changed(changed(error, name - 8, "\x30"), name - 6, "a");
        QTest::newRow("type 0") << changed(error, 1, QByteArray(1, '\0'));
    }

    void refusesWhatTheFormatDoesNotAllow()
    {
        QFETCH(QByteArray, data);
        busmessage::Message message;
        std::size_t size = 0;
        QCOMPARE(busmessage::read(data.constData(), size_t(data.size()), &message, &size),
                 busmessage::Status::Malformed);
    }

    // The launcher's call on real bus daemons: how each kind of address is reached, and the answers.
    void callsARealBus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("errorName");
        QTest::newRow("path") << "unix:path=@bus"
                              << "GetId" << int(BusAnswer::Returned) << QString();
        QTest::newRow("abstract") << "unix:abstract=@abstract"
                                  << "GetId" << int(BusAnswer::Returned) << QString();
        QTest::newRow("past a missing socket and a transport not spoken")
            << "unix:path=@missing;tcp:host=127.0.0.1,port=9;unix:path=@bus"
            << "GetId" << int(BusAnswer::Returned) << QString();
        QTest::newRow("nobody owns the name")
            << "unix:path=@bus"
            << "CWL" << int(BusAnswer::ErrorReply) << "org.freedesktop.DBus.Error.NameHasNoOwner";
        QTest::newRow("no such method") << "unix:path=@bus"
                                        << "NoSuchMethod" << int(BusAnswer::ErrorReply)
                                        << "org.freedesktop.DBus.Error.UnknownMethod";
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
        const QString abstract = QStringLiteral("chorewell-test-%1").arg(::getpid());
        Bus pathBus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("bus")));
        Bus abstractBus(QStringLiteral("unix:abstract=") + abstract);
        QVERIFY(!pathBus.address().isEmpty() && !abstractBus.address().isEmpty());
        address.replace(QLatin1String("@bus"), root.filePath(QStringLiteral("bus")))
            .replace(QLatin1String("@abstract"), abstract)
            .replace(QLatin1String("@missing"), root.filePath(QStringLiteral("missing")));
        launcher::BusCall call = busGetId();
        if (member == QLatin1String("CWL")) {
            call.destination = "com.vantrey.CWL";
            call.path = "/clsChorewell";
            call.interface = "com.vantrey.CWL.clsChorewell";
            call.member = "ShowMainScreen";
            call.autoStart = false;
        } else {
            call.member = member.toStdString();
        }
        const BusAnswer answer = launcher::callBus(address.toStdString(), call);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(QString::fromStdString(answer.errorName), errorName);
        if (outcome != BusAnswer::Returned)
            QVERIFY(!answer.message.empty());
        if (outcome == BusAnswer::NoBus)
            QVERIFY2(answer.message.find("missing") != std::string::npos, answer.message.c_str());
    }

    // A peer at the bus's address that is no bus: refused, cut off or silent, the call ends with the reason.
    void aPeerThatMisbehaves_data()
    {
        QTest::addColumn<QByteArray>("authAnswer");
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QByteArray huge = errorReply("a.b.Failed", "gone");
        setU32(huge, 4, 0x7ffffff0);
        QByteArray answer = errorReply("com.vantrey.CWL.Error.Failed", "gone");
        QTest::newRow("refused") << QByteArray("REJECTED EXTERNAL\r\n") << QByteArray() << int(BusAnswer::NoBus)
                                 << "did not let this user in";
        QTest::newRow("AUTH answer never ends")
            << QByteArray(4096, 'O') << QByteArray() << int(BusAnswer::NoBus) << "too long";
        QTest::newRow("garbage") << AuthOk << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << int(BusAnswer::Failed)
                                 << "not a valid D-Bus message";
        QTest::newRow("a message claiming 2 GiB")
            << AuthOk << huge << int(BusAnswer::Failed) << "not a valid D-Bus message";
        QTest::newRow("silent") << AuthOk << QByteArray() << int(BusAnswer::Failed) << "in time";
        QTest::newRow("the answer") << AuthOk << answer << int(BusAnswer::ErrorReply) << "gone";
    }

    void aPeerThatMisbehaves()
    {
        QFETCH(QByteArray, authAnswer);
        QFETCH(QByteArray, then);
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("bus"));
        BusAnswer answer;
        {
            FakeBus peer(path, authAnswer, then);
            launcher::BusCall call = busGetId();
            call.timeoutMs = 300;
            answer = launcher::callBus("unix:path=" + QFile::encodeName(path).toStdString(), call);
        }
        QCOMPARE(int(answer.outcome), outcome);
        QVERIFY2(QString::fromStdString(answer.message).contains(reason), answer.message.c_str());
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
        QVERIFY(cwl.open(QIODevice::WriteOnly));
        cwl.write("#!/bin/sh\n[ \"$1\" = --show-main-screen ] && eval \"printf 0E >&$2\"\n");
        cwl.close();
        QVERIFY(cwl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        DBusError error;
        dbus_error_init(&error);
        DBusConnection* owner = dbus_connection_open_private(bus.address().toUtf8().constData(), &error);
        QVERIFY(owner && dbus_bus_register(owner, &error));
        QCOMPARE(dbus_bus_request_name(owner, "com.vantrey.CWL", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
                 DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
        std::thread ends([owner] {
            bool called = false;
            while (!called && dbus_connection_read_write(owner, 20000)) {
                while (DBusMessage* message = dbus_connection_pop_message(owner)) {
                    called = called ||
                             dbus_message_is_method_call(message, "com.vantrey.CWL.clsChorewell", "ShowMainScreen");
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
        const bool finished = launcher.waitForFinished(20000);
        ends.join();
        QVERIFY(finished);
        QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());
    }
};

QTEST_GUILESS_MAIN(TestLauncherBus)
#include "tst_launcherbus.moc"
