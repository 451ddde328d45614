#include "launcher/launcher.h"

#include "platform/core/wait.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

namespace {

const QString ServiceName = QStringLiteral("com.vantrey.CWL");
const QString ObjectPath = QStringLiteral("/clsChorewell");
const QString InterfaceName = QStringLiteral("com.vantrey.CWL.clsChorewell");
const QString CwlError = QStringLiteral("com.vantrey.CWL.Error.Failed");

// The bus could not start CWL: it has no service file for the name, or the program it started failed.
bool busCouldNotStart(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           name.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}

// The end of what a failed CWL wrote, for the message.
QString lastLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLocal8Bit(file.readAll()).trimmed();
    return text.isEmpty() ? QString() : QLatin1Char('\n') + text.right(600);
}

bool processAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

Launcher::Launcher(QDBusConnection bus, QString cwlPath) : m_bus(std::move(bus)), m_cwlPath(std::move(cwlPath)) {}

QString Launcher::showMainScreen()
{
    if (!m_bus.isConnected()) {
        return QStringLiteral("Chorewell cannot reach CWL: there is no D-Bus session bus.\n%1")
            .arg(m_bus.lastError().message());
    }
    QDBusMessage reply = callShowMainScreen();
    if (reply.type() == QDBusMessage::ErrorMessage && busCouldNotStart(reply)) {
        const QString failure = startServer();
        if (!failure.isEmpty())
            return failure;
        reply = callShowMainScreen();
    }
    return reply.type() == QDBusMessage::ErrorMessage ? failureText(reply) : QString();
}

QDBusMessage Launcher::callShowMainScreen()
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, InterfaceName, QStringLiteral("ShowMainScreen"));
    return m_bus.call(call, QDBus::Block);
}

QString Launcher::startServer()
{
    // One launcher at a time starts CWL, so launchers started together make one CWL between them.
    const QByteArray bus = QCryptographicHash::hash(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QCryptographicHash::Sha1);
    const QDir temp(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QString name = QStringLiteral("com.vantrey.CWL-%1").arg(QString::fromLatin1(bus.toHex()));
    QLockFile lock(temp.filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(m_startTimeout + 10000);
    auto owned = [this] { return m_bus.interface()->isServiceRegistered(ServiceName).value(); };
    QElapsedTimer waited;
    waited.start();
    // Short steps of our own (QLockFile's own wait backs off to seconds): a CWL that another launcher started
    // ends the wait as soon as it owns its name.
    while (!lock.tryLock(0)) {
        if (owned())
            return {};
        if (waited.elapsed() > m_startTimeout)
            return QStringLiteral("Chorewell could not start CWL: another start did not finish.");
        platform::Wait(20);
    }
    if (owned())
        return {};

    if (!QFileInfo(m_cwlPath).isExecutable())
        return QStringLiteral("Chorewell could not start CWL: %1 is missing or not a program.").arg(m_cwlPath);
    QProcess cwl;
    cwl.setProgram(m_cwlPath);
    cwl.setWorkingDirectory(QFileInfo(m_cwlPath).absolutePath());
    // Started to serve, exactly as the bus would start it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_STARTER_BUS_TYPE"), QStringLiteral("session"));
    environment.insert(QStringLiteral("DBUS_STARTER_ADDRESS"),
                       QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
    cwl.setProcessEnvironment(environment);
    // It outlives the launcher, so it must not hold on to the launcher's terminal or pipes.
    cwl.setStandardInputFile(QProcess::nullDevice());
    cwl.setStandardOutputFile(QProcess::nullDevice());
    // Its complaints go to a file, so a CWL that fails to start can say why.
    const QString log = temp.filePath(name + QStringLiteral(".log"));
    cwl.setStandardErrorFile(log, QIODevice::Truncate);
    qint64 pid = 0;
    if (!cwl.startDetached(&pid))
        return QStringLiteral("Chorewell could not start CWL (%1): %2").arg(m_cwlPath, cwl.errorString());

    waited.restart();
    while (!owned()) {
        if (!processAlive(pid))
            return owned() ? QString()
                           : QStringLiteral("CWL ended before it was ready (%1).%2").arg(m_cwlPath, lastLines(log));
        if (waited.elapsed() > m_startTimeout)
            return QStringLiteral("CWL did not answer within %1 seconds.").arg(m_startTimeout / 1000);
        platform::Wait(10);
    }
    return {};
}

QString Launcher::failureText(const QDBusMessage& reply) const
{
    if (reply.errorName() == CwlError)
        return reply.errorMessage();
    if (busCouldNotStart(reply))
        return QStringLiteral("Chorewell could not start CWL.\n%1").arg(reply.errorMessage());
    return QStringLiteral("Chorewell could not reach CWL.\n%1").arg(reply.errorMessage());
}
