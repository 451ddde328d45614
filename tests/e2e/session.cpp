/*
 * Builds and tears down an isolated desktop session for end-to-end tests. start() makes a
 * temporary home with XDG folders and copies the two programs, with an empty database, into a
 * folder whose name has a space. It then builds an environment pointing at all of these and
 * launches a private dbus-daemon, connecting to it under a name unique to this process. run() and
 * startHelper() launch programs in that environment, and helpers and the bus stay owned as
 * QProcess objects so that the destructor can end them. The remaining methods drive X windows
 * through xdotool and query tray items, their properties and their dbusmenu layouts on the private
 * bus.
 */
#include "tests/e2e/session.h"

#include "cwl/store/schema.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace {

// Numbers the connection names so that several sessions in one test process each get their own bus
// connection rather than sharing one under a repeated name.
int sessionCount = 0;

// Items are "service/path". For example, ":1.42/StatusNotifierItem" gives the service ":1.42" here
// and the path "/StatusNotifierItem" in pathOf.
QString serviceOf(const QString& item)
{
    return item.left(item.indexOf(QLatin1Char('/')));
}

QString pathOf(const QString& item)
{
    return item.mid(item.indexOf(QLatin1Char('/')));
}

// One (ia{sv}av) node of a com.canonical.dbusmenu layout, with its children.
void readMenuNode(const QDBusArgument& argument, QList<Session::MenuEntry>& entries)
{
    argument.beginStructure();
    Session::MenuEntry entry;
    QVariantMap properties;
    // Each node is read as an id followed by a property map. A missing label gives an empty
    // string, and a missing visible counts as true.
    argument >> entry.id >> properties;
    entry.label = properties.value(QStringLiteral("label")).toString();
    entry.visible = properties.value(QStringLiteral("visible"), true).toBool();
    // The root node, id 0, is the one itemMenu asks for. It is left out of the list, but its
    // children are still walked.
    if (entry.id != 0)
        entries.append(entry);
    // Each child is a variant wrapping another (ia{sv}av) node. The recursion therefore yields a
    // flat list in depth-first order, with each parent before its children.
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        readMenuNode(child.variant().value<QDBusArgument>(), entries);
    }
    argument.endArray();
    argument.endStructure();
}

} // namespace

Session::~Session()
{
    // CWL instances are found through /proc rather than through m_helpers, so ones the bus started
    // are also killed. This happens before the bus goes away.
    for (qint64 pid : cwlProcesses())
        ::kill(pid_t(pid), SIGKILL);
    for (auto& helper : m_helpers) {
        helper->kill();
        // Each helper gets up to five seconds to be reaped after the kill.
        helper->waitForFinished(5000);
    }
    // The named connection is dropped before the daemon is stopped.
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    stopBus();
}

bool Session::start(bool busHasDisplay)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir root(m_dir.path());
    for (const char* folder : {"home", "home/.local/share", "home/.config", "home/.cache", "run"})
        root.mkpath(QLatin1String(folder));
    // The runtime folder is owner-only (0700), as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A space in the folder name: the bus must still find CWL from its service file.
    m_appDir = root.filePath(QStringLiteral("Chorewell app"));
    root.mkpath(m_appDir);
    // With no program folder set, the paths compiled in as CWL_EXECUTABLE and LAUNCHER_EXECUTABLE
    // are used.
    const QString cwl =
        m_programFolder.isEmpty() ? QStringLiteral(CWL_EXECUTABLE) : m_programFolder + QStringLiteral("/CWL");
    const QString launcher = m_programFolder.isEmpty() ? QStringLiteral(LAUNCHER_EXECUTABLE)
                                                       : m_programFolder + QStringLiteral("/Chorewell");
    // QFile::copy does not overwrite an existing file, so a second start() on the same Session
    // fails here.
    if (!QFile::copy(cwl, cwlPath()) || !QFile::copy(launcher, launcherPath())) {
        m_error = QStringLiteral("could not copy the programs");
        return false;
    }
    store::createEmptyDatabase(databasePath());

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/.local/share")));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/.config")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("home/.cache")));
    m_env.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("home/.local/state")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    m_env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("run")));
    // Dropping these keeps the host's bus-starter settings and Qt platform choice out of every
    // program the session runs.
    for (const char* name : {"DBUS_STARTER_BUS_TYPE", "DBUS_STARTER_ADDRESS", "QT_QPA_PLATFORM"})
        m_env.remove(QLatin1String(name));

    // Services the daemon activates inherit its environment. Without the display variables, a
    // bus-started CWL therefore runs with no display.
    QProcessEnvironment busEnvironment = m_env;
    if (!busHasDisplay) {
        busEnvironment.remove(QStringLiteral("DISPLAY"));
        busEnvironment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    m_busProcess = std::make_unique<QProcess>();
    m_busProcess->setProcessEnvironment(busEnvironment);
    m_busProcess->setProcessChannelMode(QProcess::SeparateChannels);
    m_busProcess->setStandardErrorFile(QProcess::nullDevice());
    // --nofork keeps the daemon as this child so that stopBus can end it. --print-address=1 writes
    // the bus address as a line on standard output.
    m_busProcess->start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_busProcess->waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_busProcess->errorString();
        return false;
    }
    // Waits, up to ten seconds per read, until at least one full line has arrived. The first line
    // is the address.
    while (!m_busProcess->canReadLine()) {
        if (!m_busProcess->waitForReadyRead(10000)) {
            m_error = QStringLiteral("dbus-daemon gave no address");
            return false;
        }
    }
    const QString address = QString::fromLocal8Bit(m_busProcess->readLine()).trimmed();
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    m_connectionName = QStringLiteral("e2e-session-%1").arg(++sessionCount);
    m_bus = QDBusConnection::connectToBus(address, m_connectionName);
    if (!m_bus.isConnected()) {
        m_error = QStringLiteral("cannot connect to the session bus: ") + m_bus.lastError().message();
        return false;
    }
    return true;
}

QString Session::serviceFile() const
{
    // The session daemon looks for activatable services under XDG_DATA_HOME/dbus-1/services, so a
    // file placed here lets the bus start the copied CWL.
    return m_env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/dbus-1/services/com.vantrey.CWL.service");
}

int Session::run(const QString& program, const QStringList& arguments, QString* output, QString* errors, int timeoutMs,
                 const QProcessEnvironment* environment)
{
    QProcess process;
    process.setProcessEnvironment(environment ? *environment : m_env);
    process.start(program, arguments);
    // A timeout kills the program and gives -1, the same as a crash, and its output is not read.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QProcess* Session::startHelper(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment* environment)
{
    // The process stays owned by m_helpers, so the returned pointer lives as long as the Session.
    // If it fails to start, the unique_ptr frees it.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment ? *environment : m_env);
    process->start(program, arguments);
    if (!process->waitForStarted(10000))
        return nullptr;
    m_helpers.push_back(std::move(process));
    return m_helpers.back().get();
}

bool Session::startWatcher()
{
    QProcess* watcher = startHelper(QStringLiteral(SNIWATCHER_EXECUTABLE));
    if (!watcher)
        return false;
    while (!watcher->canReadLine()) {
        if (!watcher->waitForReadyRead(10000))
            return false;
    }
    // Succeeds only if the watcher's first line is "ready", which sniwatcher prints after it has
    // registered its object and name.
    return watcher->readLine().trimmed() == "ready";
}

void Session::stopBus()
{
    // Sends terminate first and falls back to kill after five seconds.
    if (m_busProcess && m_busProcess->state() != QProcess::NotRunning) {
        m_busProcess->terminate();
        if (!m_busProcess->waitForFinished(5000)) {
            m_busProcess->kill();
            m_busProcess->waitForFinished(5000);
        }
    }
}

QList<qint64> Session::cwlProcesses() const
{
    QList<qint64> pids;
    if (m_appDir.isEmpty())
        return pids;
    // canonicalFilePath resolves symlinks so that the result compares equal to the resolved path
    // that the /proc exe links give.
    const QString cwl = QFileInfo(cwlPath()).canonicalFilePath();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        // Only numeric entries in /proc are processes.
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // The stat line has the form "pid (comm) state …". For example, "1234 (CWL) Z 1 …"
        // contains ") Z " and is skipped.
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(entry));
        QFile status(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process that has ended but is not yet reaped (a zombie) no longer runs CWL.
        if (exe == cwl && status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z "))
            pids.append(pid);
    }
    return pids;
}

QStringList Session::windows(const QString& titlePattern)
{
    QString output;
    // The exit code is ignored. No output gives an empty list, and otherwise there is one window
    // id per line.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern}, &output);
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void Session::keys(const QString& window, const QStringList& keys)
{
    // The --sync option waits until the window really has focus before any key is sent. Keys are
    // then typed 50 ms apart.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys);
}

void Session::clickAt(const QString& window, int x, int y)
{
    // The coordinates are relative to the window, and the click is with button 1.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window, QString::number(x),
         QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

QStringList Session::trayItems()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments(
        {QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisteredStatusNotifierItems")});
    const QDBusMessage reply = m_bus.call(get);
    // Any error reply, such as no watcher on the bus, gives an empty list.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant().toStringList();
}

QVariant Session::itemProperty(const QString& item, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        serviceOf(item), pathOf(item), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({QStringLiteral("org.kde.StatusNotifierItem"), name});
    const QDBusMessage reply = m_bus.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QDBusMessage Session::callItem(const QString& item, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceOf(item), pathOf(item),
                                                       QStringLiteral("org.kde.StatusNotifierItem"), method);
    call.setArguments(arguments);
    return m_bus.call(call);
}

QDBusMessage Session::callItemMenu(const QString& item, const QString& method, const QVariantList& arguments)
{
    // If the item has no Menu property, the path is empty and the call returns an error message.
    const QString menu = itemProperty(item, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceOf(item), menu, QStringLiteral("com.canonical.dbusmenu"), method);
    call.setArguments(arguments);
    return m_bus.call(call);
}

QList<Session::MenuEntry> Session::itemMenu(const QString& item)
{
    // The arguments are parent 0 (the root), depth -1 (all levels) and an empty property list (all
    // properties). The reply is the layout revision followed by the root node.
    const QDBusMessage reply = callItemMenu(item, QStringLiteral("GetLayout"), {0, -1, QStringList()});
    QList<MenuEntry> entries;
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
        readMenuNode(reply.arguments().at(1).value<QDBusArgument>(), entries);
    return entries;
}

QString Session::itemToolTip(const QString& item)
{
    // (s a(iiay) s s): icon name, icon pixmaps, title, text.
    const QDBusArgument tip = itemProperty(item, QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName;
    QString title;
    QString text;
    // The tooltip pixmaps are read and discarded, because that is the only way to move past them
    // to the title and text.
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        tip.beginStructure();
        tip >> width >> height >> pixels;
        tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return title;
}
