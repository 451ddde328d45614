// Showing the main screen brings it to the user, as a real desktop decides it: on X11 with a window manager
// (openbox) that keeps the focus from programs that were not asked for, and on Wayland with a compositor (sway,
// headless) that gives the focus only with an xdg-activation token it issued itself.
#include "cwl/store/taskconnection.h"
#include "tests/e2e/session.h"
#include "tests/support/testdatabase.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

// Compared against sway's app_id for each window, and passed to the token helper when a token is
// requested.
const QString AppId = QStringLiteral("com.vantrey.Chorewell");

// Regular expression for the main screen's title: "Chorewell", spaces, then today's date in the
// current locale as weekday, month name, day and year, escaped. It has no end anchor, so trailing
// text still matches.
QString mainScreenTitle()
{
    return QStringLiteral("^Chorewell +") +
           QRegularExpression::escape(QLocale().toString(QDate::currentDate(), QStringLiteral("dddd MMMM d, yyyy")));
}

// Runs a program and waits for up to 20 s, then returns its trimmed standard output; standard
// error is discarded. An empty environment means the child inherits this process's environment.
QString output(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The X server's time now: the time stamp of a property change of our own.
quint32 xServerTime()
{
    // Connects to the default display. On a connection error it returns 0.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 0;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Creates a 1x1 input-only window that listens for its own property changes.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // Appending zero bytes still makes the server send a PropertyNotify event, and that event
    // carries the server's current timestamp.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    quint32 time = 0;
    // Blocks until that event arrives; any other event is freed and skipped.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // Masking with 0x7f clears the bit that marks an event as sent by a client.
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (property)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (property)
            break;
    }
    xcb_disconnect(connection);
    return time;
}

// The startup-notification messages sent to the root window, as the desktop that shows a start's busy pointer reads
// them: each in pieces of 20 bytes from one window, the first of type _NET_STARTUP_INFO_BEGIN, up to a zero byte.
class StartupMessages {
public:
    // Must be constructed before the launcher runs, or messages sent in the meantime are missed.
    // On a connection error both atoms stay NONE and nothing is ever matched.
    StartupMessages() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Property-change events are selected on the root window because that is the event mask
        // these startup-notification client messages are sent with.
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        m_begin = atom("_NET_STARTUP_INFO_BEGIN");
        m_more = atom("_NET_STARTUP_INFO");
    }
    ~StartupMessages() { xcb_disconnect(m_connection); }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Every whole message received so far.
    QList<QByteArray> received()
    {
        // Drains all pending events without blocking.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->format == 8 &&
                (message->type == m_begin || message->type == m_more)) {
                // Pieces are gathered per sending window. A BEGIN piece starts that window's text
                // over.
                QByteArray& text = m_pieces[message->window];
                if (message->type == m_begin)
                    text.clear();
                const char* data = reinterpret_cast<const char*>(message->data.data8);
                // A piece holds 20 bytes. One shorter than 20 contains the terminating zero and so
                // ends the message. For example, a 45-byte text arrives as 20 + 20 + 5 bytes. A
                // 40-byte text needs a third piece with length 0.
                const qsizetype length = qstrnlen(data, 20);
                text.append(data, length);
                if (length < 20)
                    m_whole.append(std::exchange(text, {}));
            }
            std::free(event);
        }
        // Returns everything gathered since construction, so repeated polling by QTRY_VERIFY still
        // sees earlier messages.
        return m_whole;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // only_if_exists is 0, so the atom is created if it does not exist yet. A null reply
        // yields NONE.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    xcb_connection_t* m_connection;
    xcb_atom_t m_begin = XCB_ATOM_NONE;
    xcb_atom_t m_more = XCB_ATOM_NONE;
    QHash<xcb_window_t, QByteArray> m_pieces;
    QList<QByteArray> m_whole;
};

QString netWmState(const QString& window)
{
    return output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
}

bool viewable(const QString& window)
{
    // xwininfo reports "IsViewable" only while the window is mapped and shown.
    return output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains(QLatin1String("IsViewable"));
}

QString activeWindow()
{
    // Compared as text with the window ids that session.windows() returns.
    return output(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
}

// A window of sway's tree.
struct View {
    QString name;
    QString appId;
    bool focused = false;
    bool visible = false;
};

// Walks sway's JSON tree through both tiled and floating children. Only nodes that have an app_id
// and a positive pid count as windows, which leaves out outputs, workspaces and containers.
void collect(const QJsonObject& node, QList<View>* views)
{
    if (node.contains(QLatin1String("app_id")) && node.value(QLatin1String("pid")).toInt() > 0)
        views->append({node.value(QLatin1String("name")).toString(), node.value(QLatin1String("app_id")).toString(),
                       node.value(QLatin1String("focused")).toBool(), node.value(QLatin1String("visible")).toBool()});
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            collect(child.toObject(), views);
}

// The item's menu entry with this label, clicked.
bool clickItemMenu(Session& session, const QString& item, const QString& label)
{
    // Refreshes the menu from its root (id 0) before reading the entries, then sends a "clicked"
    // event to the first visible entry with that label. It returns false if no such entry exists.
    session.callItemMenu(item, QStringLiteral("AboutToShow"), {0});
    for (const auto& entry : session.itemMenu(item)) {
        if (entry.label == label && entry.visible) {
            session.callItemMenu(item, QStringLiteral("Event"),
                                 {entry.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
            return true;
        }
    }
    return false;
}

} // namespace

class TestActivation : public QObject {
    Q_OBJECT

private slots:
    // Minimized, or behind another window: starting Chorewell maps, unminimizes and focuses the main screen.
    void x11_mainScreenComesBackFocused_data()
    {
        // Each row runs the test once: one with DESKTOP_STARTUP_ID set and one without.
        QTest::addColumn<bool>("startupId");
        QTest::newRow("with the menu's startup id") << true;
        QTest::newRow("without a startup id") << false;
    }

    void x11_mainScreenComesBackFocused()
    {
        QFETCH(bool, startupId);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display: run under tests/e2e/run-isolated");
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QVERIFY2(session.startHelper(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}),
                 "openbox is missing: tools/install-deps installs it");
        // The window manager is taken to be ready once the root window carries
        // _NET_SUPPORTING_WM_CHECK.
        QTRY_VERIFY_WITH_TIMEOUT(
            output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id")),
            20000);

        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(mainScreenTitle()).size(), 1, 20000);
        const QString main = session.windows(mainScreenTitle()).first();
        // The main screen from the first launch must already be active before the test hides it.
        QTRY_COMPARE(activeWindow(), main);

        // The window is minimized and the test confirms it: hidden state set, no longer viewable,
        // no longer active.
        QCOMPARE(session.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), main}), 0);
        QTRY_VERIFY(netWmState(main).contains(QLatin1String("_NET_WM_STATE_HIDDEN")));
        QTRY_VERIFY(!viewable(main));
        QVERIFY(activeWindow() != main);

        QProcessEnvironment environment = session.environment();
        // The pid keeps the id unique to this test. The number after _TIME is the X server's time
        // at that moment, read from the server itself.
        const QString id = QStringLiteral("menu-%1-test_TIME%2").arg(::getpid()).arg(xServerTime());
        if (startupId)
            environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
        // Listening starts before the second launch, so the startup messages it causes are
        // captured.
        StartupMessages messages;
        QString errors;
        QCOMPARE(session.run(session.launcherPath(), {}, nullptr, &errors, 30000, &environment), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QTRY_VERIFY(viewable(main));
        QTRY_VERIFY(!netWmState(main).contains(QLatin1String("_NET_WM_STATE_HIDDEN")));
        QTRY_COMPARE(activeWindow(), main);
        // The second launch must reach the running program rather than start another one.
        QCOMPARE(session.cwlProcesses().size(), 1);
        // The running CWL ends the desktop's startup notification for the id the launcher was given.
        const QByteArray remove = "remove: ID=\"" + id.toUtf8() + '"';
        if (startupId)
            QTRY_VERIFY(messages.received().contains(remove));
        else
            QVERIFY(messages.received().isEmpty());
    }

    // On Wayland: a launcher holding a token the compositor issued brings the hidden main screen back focused;
    // without one it is shown as the compositor's policy allows (here: not focused over another window); twenty
    // launchers give one CWL; the tray item registers with the session's StatusNotifier host; a reminder's action
    // (from a real notification server, dunst, on the compositor) shows the main screen.
    void wayland_activationThroughTheCompositor()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QVERIFY(session.startWatcher());
        QTemporaryDir compositorFolder;
        QProcessEnvironment environment;
        QVERIFY2(startSway(session, compositorFolder, &environment), "sway did not start");

        // The compositor offers xdg-activation-v1, and issues tokens to a client of ours as to a launching shell.
        auto token = [&environment] {
            return output(QStringLiteral(ACTIVATIONTOKEN_EXECUTABLE), {AppId}, environment);
        };
        // Run without arguments, the helper is a probe: exit code 2 means the protocol is absent,
        // and any code other than 0 fails the test.
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(ACTIVATIONTOKEN_EXECUTABLE), {});
        QVERIFY(probe.waitForFinished(20000));
        QVERIFY2(probe.exitCode() != 2, "the compositor does not implement xdg-activation-v1");
        QCOMPARE(probe.exitCode(), 0);

        // Something due today, for CWL's reminder.
        {
            store::TaskConnection db(session.databasePath());
            TestDatabase::addTask(db, 1, QStringLiteral("Water the plants"), QDate::currentDate());
        }
        QFile dunstConfig(compositorFolder.filePath(QStringLiteral("dunstrc")));
        QVERIFY(dunstConfig.open(QIODevice::WriteOnly));
        // A timeout of 0 keeps normal notifications on screen, so the displayed count stays at 1
        // until an action is taken.
        dunstConfig.write("[urgency_normal]\n    timeout = 0\n");
        dunstConfig.close();
        QVERIFY2(session.startHelper(QStringLiteral("dunst"), {QStringLiteral("-conf"), dunstConfig.fileName()},
                                     &environment),
                 "dunst is missing: tools/install-deps installs it");
        // The reminder can be shown only once the notification server holds its bus name.
        QTRY_VERIFY_WITH_TIMEOUT(
            session.bus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value(),
            10000);

        // An empty token leaves XDG_ACTIVATION_TOKEN unset. The launcher's standard error becomes
        // a warning rather than a failure, and the exit code is returned.
        auto launch = [&](const QString& activationToken) {
            QProcessEnvironment withToken = environment;
            if (!activationToken.isEmpty())
                withToken.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken);
            QString errors;
            const int status = session.run(session.launcherPath(), {}, nullptr, &errors, 30000, &withToken);
            if (!errors.isEmpty())
                qWarning("%s", qPrintable(errors));
            return status;
        };
        // Returns the first view with AppId and the main title. Otherwise it returns an empty
        // View, whose name is empty and which is neither visible nor focused.
        auto mainScreen = [&] {
            for (const View& view : views())
                if (view.appId == AppId && QRegularExpression(mainScreenTitle()).match(view.name).hasMatch())
                    return view;
            return View{};
        };
        // Returns an empty string when no window has the focus.
        auto focusedAppId = [&] {
            for (const View& view : views())
                if (view.focused)
                    return view.appId;
            return QString();
        };

        // The config's no_focus rule blocks plain focusing of the main screen, so focus here must
        // come from the token.
        QCOMPARE(launch(token()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen().visible, 20000);
        QTRY_VERIFY(mainScreen().focused);
        QCOMPARE(session.cwlProcesses().size(), 1);

        // The tray item, on Wayland through the StatusNotifier host alone.
        QTRY_COMPARE_WITH_TIMEOUT(session.trayItems().size(), 1, 20000);
        const QString item = session.trayItems().first();
        QCOMPARE(session.itemProperty(item, QStringLiteral("Id")).toString(), QStringLiteral("Chorewell"));

        // The reminder's default action brings back the hidden main screen.
        auto notificationsShown = [&] {
            QString count;
            // A failed run leaves count empty, which parses as 0, so the QTRY keeps polling.
            session.run(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")}, &count,
                        nullptr, 30000, &environment);
            return count.trimmed().toInt();
        };
        QTRY_COMPARE_WITH_TIMEOUT(notificationsShown(), 1, 20000);
        // A hidden window leaves sway's tree, so mainScreen() returns the empty View and its name
        // becomes empty.
        QVERIFY(clickItemMenu(session, item, QStringLiteral("Hide Tasks")));
        QTRY_VERIFY(mainScreen().name.isEmpty());
        // dunstctl is asked to run the default action of a displayed notification, which is
        // expected to show the main screen again.
        QCOMPARE(session.run(QStringLiteral("dunstctl"), {QStringLiteral("action"), QStringLiteral("0")}, nullptr,
                             nullptr, 30000, &environment),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen().visible, 20000);

        // Hidden, with another program's window in front.
        QVERIFY(clickItemMenu(session, item, QStringLiteral("Hide Tasks")));
        QTRY_VERIFY(mainScreen().name.isEmpty());
        // A second CWL process, started with --report-failure, supplies a window of another
        // program; its app_id is checked below to differ from AppId.
        QProcess* other = session.startHelper(
            session.cwlPath(), {QStringLiteral("--report-failure"), QStringLiteral("Another program's window")},
            &environment);
        QVERIFY(other);
        QTRY_VERIFY_WITH_TIMEOUT(!focusedAppId().isEmpty(), 20000);
        const QString otherAppId = focusedAppId();
        QVERIFY(otherAppId != AppId);

        // Without a token: shown, and the focus stays where the user has it.
        QCOMPARE(launch(QString()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen().visible, 20000);
        // The pause gives any late focus change time to happen before the focus is checked.
        QTest::qWait(500);
        QCOMPARE(focusedAppId(), otherAppId);
        // A token the compositor never issued changes nothing.
        QCOMPARE(launch(QStringLiteral("not-a-token-of-the-compositor")), 0);
        QTest::qWait(500);
        QCOMPARE(focusedAppId(), otherAppId);

        // Hidden again: a launcher holding the compositor's token brings it back focused.
        QVERIFY(clickItemMenu(session, item, QStringLiteral("Hide Tasks")));
        QTRY_VERIFY(mainScreen().name.isEmpty());
        QCOMPARE(launch(token()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen().visible, 20000);
        QTRY_VERIFY(mainScreen().focused);

        // Twenty launchers at once, with CWL gone: one CWL.
        other->kill();
        other->waitForFinished();
        QVERIFY(clickItemMenu(session, item, QStringLiteral("Quit")));
        QTRY_VERIFY(session.cwlProcesses().isEmpty());
        // Each launcher's standard error is forwarded to the test's own, so failures stay visible.
        std::vector<std::unique_ptr<QProcess>> launchers;
        for (int i = 0; i < 20; ++i) {
            launchers.push_back(std::make_unique<QProcess>());
            launchers.back()->setProcessEnvironment(environment);
            launchers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        // All twenty are started before any is awaited, so they run at the same moment.
        for (auto& launcher : launchers)
            launcher->start(session.launcherPath(), {});
        for (auto& launcher : launchers) {
            QVERIFY(launcher->waitForFinished(60000));
            QCOMPARE(launcher->exitStatus(), QProcess::NormalExit);
            QCOMPARE(launcher->exitCode(), 0);
        }
        // Exactly one program process must come out of the twenty launchers.
        QCOMPARE(session.cwlProcesses().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen().visible, 20000);
    }

private:
    // The IPC socket path found by startSway, used by views(); it is empty until sway is running.
    QString m_swaySocket;

    // Reads sway's tree through swaymsg, with only SWAYSOCK set. Output that is not valid JSON
    // parses to an empty object and gives no views.
    QList<View> views()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("SWAYSOCK"), m_swaySocket);
        const QString tree =
            output(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")},
                   environment);
        QList<View> found;
        collect(QJsonDocument::fromJson(tree.toUtf8()).object(), &found);
        return found;
    }

    // sway on a headless output, as a plain user (it refuses to run as root), with a policy that gives the
    // focus to a newly shown main screen only through activation; *environment: the session's, for its clients.
    bool startSway(Session& session, QTemporaryDir& folder, QProcessEnvironment* environment)
    {
        const QString runtime = folder.filePath(QStringLiteral("run"));
        const QString config = folder.filePath(QStringLiteral("config"));
        QFile file(config);
        if (!QDir().mkpath(runtime) || !file.open(QIODevice::WriteOnly))
            return false;
        // The output is headless at 1024x768. Activation requests grant focus, but the program's
        // app_id never gets focus just by appearing.
        file.write("output HEADLESS-1 resolution 1024x768\n"
                   "focus_on_window_activation focus\n"
                   "no_focus [app_id=\"^com\\.vantrey\\.Chorewell$\"]\n");
        file.close();
        QStringList command{QStringLiteral("sway"), QStringLiteral("-c"), config};
        // When running as root, sway is run as uid and gid 65534 through setpriv, with the folder,
        // the runtime directory and the config handed over to that user first.
        if (::geteuid() == 0) {
            const QByteArray path = QFile::encodeName(folder.path());
            // nobody: every Debian system has it.
            if (::chown(path.constData(), 65534, 65534) != 0 ||
                ::chown(QFile::encodeName(runtime).constData(), 65534, 65534) != 0 ||
                ::chown(QFile::encodeName(config).constData(), 65534, 65534) != 0)
                return false;
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                  QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                      command;
        }
        // The runtime directory is left readable, writable and searchable by its owner only.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A fresh environment holding only PATH, HOME, the runtime directory and the wlroots
        // settings: a headless backend, no input devices and the pixman software renderer.
        QProcessEnvironment swayEnvironment;
        swayEnvironment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        swayEnvironment.insert(QStringLiteral("HOME"), folder.path());
        swayEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        swayEnvironment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        swayEnvironment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        swayEnvironment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        const QString program = command.takeFirst();
        if (!session.startHelper(program, command, &swayEnvironment))
            return false;
        // The test expects sway to create its Wayland socket under the name wayland-1.
        const QString display = runtime + QStringLiteral("/wayland-1");
        QElapsedTimer waited;
        waited.start();
        // Polls every 50 ms, for up to 20 s, until both the Wayland socket and an IPC socket
        // exist.
        while (waited.elapsed() < 20000) {
            const QStringList sockets =
                QDir(runtime).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::Files);
            if (QFileInfo::exists(display) && !sockets.isEmpty()) {
                m_swaySocket = runtime + u'/' + sockets.first();
                *environment = session.environment();
                environment->remove(QStringLiteral("DISPLAY"));
                environment->insert(QStringLiteral("WAYLAND_DISPLAY"), display);
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }
};

// The test drives separate processes only and needs no GUI application object of its own.
QTEST_GUILESS_MAIN(TestActivation)
#include "tst_activation_e2e.moc"
