/*
 * Builds a private session for keychain tests: a temporary home with XDG folders, a dbus-daemon of
 * its own and, if asked, gnome-keyring-daemon serving the secret service on that bus. The
 * constructor prepares m_env, starts the bus, then starts the keyring. Each step records the
 * reason for a failure in m_error, and a failed bus stops the keyring from starting. Child
 * processes get m_env, and enter() copies the same settings into the test process itself.
 */
#include "tests/support/secretservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// A session bus that lets everyone talk and own names, with no service folders: nothing is activated.
const char BusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Numbers the probe connections, so each one gets a distinct QDBusConnection name even with
// several sessions in one process.
int sessionCount = 0;

} // namespace

SecretServiceSession::SecretServiceSession(bool withSecretService)
{
    // Without the folder nothing else is set up, and isValid() stays false.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QDir root(m_dir.path());
    for (const char* folder : {"home/.local/share", "home/.config", "home/.cache", "run"})
        root.mkpath(QLatin1String(folder));
    // Owner-only access, as XDG_RUNTIME_DIR expects; the bus socket is also placed here.
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), home());
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
    m_env.insert(QStringLiteral("XDG_STATE_HOME"), home() + QStringLiteral("/.local/state"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    // QtKeychain picks its back end by the desktop; with none named it takes the secret service.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
                             "DBUS_STARTER_BUS_TYPE", "DBUS_STARTER_ADDRESS", "GNOME_KEYRING_CONTROL"})
        m_env.remove(QLatin1String(name));
    // The keyring needs the bus address, so it starts only once the bus is up.
    if (startBus() && withSecretService)
        startSecretService();
}

SecretServiceSession::~SecretServiceSession()
{
    // The keyring goes before the bus it is connected to; each daemon is killed and then waited on
    // for up to 5 s.
    for (auto* process : {m_keyring.get(), m_bus.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

void SecretServiceSession::enter() const
{
    // Uses the address that startBus() stored in m_env. If the bus never started,
    // DBUS_SESSION_BUS_ADDRESS is set to an empty value.
    for (const QString& name :
         {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("HOME"), QStringLiteral("XDG_DATA_HOME"),
          QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_STATE_HOME"),
          QStringLiteral("XDG_RUNTIME_DIR")})
        qputenv(name.toLocal8Bit().constData(), m_env.value(name).toLocal8Bit());
    // These are the same variables the constructor dropped from m_env, so this process picks its
    // keychain back end the same way a child would.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
                             "DBUS_STARTER_BUS_TYPE", "DBUS_STARTER_ADDRESS", "GNOME_KEYRING_CONTROL"})
        qunsetenv(name);
}

bool SecretServiceSession::startBus()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    // The bus listens on a unix socket in this session's run folder; unix:dir lets the daemon
    // choose the socket's name there.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QString::fromLatin1(BusConfig).arg(m_dir.filePath(QStringLiteral("run"))).toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    file.close();
    m_bus = std::make_unique<QProcess>();
    m_bus->setProcessEnvironment(m_env);
    m_bus->setStandardErrorFile(QProcess::nullDevice());
    // --nofork keeps the daemon as this QProcess's own child, so the destructor can kill it.
    // --print-address=1 writes the address to standard output as one line.
    m_bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    if (!m_bus->waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus->errorString();
        return false;
    }
    // Waits until a whole line has arrived, allowing up to 10 s for each read.
    while (!m_bus->canReadLine()) {
        if (!m_bus->waitForReadyRead(10000)) {
            m_error = QStringLiteral("dbus-daemon gave no address");
            return false;
        }
    }
    m_address = QString::fromLocal8Bit(m_bus->readLine()).trimmed();
    // From here on, m_env passes the bus address to every child, the keyring included.
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return true;
}

bool SecretServiceSession::startSecretService()
{
    // --unlock reads the login password from standard input and creates the "login" collection with it, the
    // default collection that libsecret stores into.
    m_keyring = std::make_unique<QProcess>();
    m_keyring->setProcessEnvironment(m_env);
    m_keyring->setStandardOutputFile(QProcess::nullDevice());
    m_keyring->setStandardErrorFile(QProcess::nullDevice());
    m_keyring->start(
        QStringLiteral("gnome-keyring-daemon"),
        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_keyring->waitForStarted(10000)) {
        m_error = QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring->errorString();
        return false;
    }
    // No newline is sent; closing standard input marks the end of the password.
    m_keyring->write("login password");
    m_keyring->waitForBytesWritten(10000);
    m_keyring->closeWriteChannel();

    // QDBusConnection hands back an existing connection when a name is reused, so each probe gets
    // a fresh name.
    const QString name = QStringLiteral("secret-service-probe-%1").arg(++sessionCount);
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, name);
        const QDeadlineTimer deadline(20000);
        // Checks every 20 ms for up to 20 s, and gives up early if the connection drops or the
        // keyring daemon exits.
        while (bus.isConnected() && !deadline.hasExpired() && m_keyring->state() == QProcess::Running) {
            if (bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
                found = true;
                break;
            }
            QThread::msleep(20);
        }
    }
    // The scope above ends first, so no QDBusConnection copy is still alive when the named
    // connection is removed.
    QDBusConnection::disconnectFromBus(name);
    if (!found)
        m_error = QStringLiteral("gnome-keyring-daemon never owned org.freedesktop.secrets");
    return found;
}
