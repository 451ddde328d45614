/*
 * Relaunches the running test binary inside a throwaway session. A temporary folder stands in for
 * HOME and every XDG base folder, and the caller's display and bus variables are dropped. The
 * child runs under the on-virtual-display script, which wraps dbus-run-session around the test.
 * The inner flag set in the child's environment keeps that second run from launching yet again.
 */
#include "tests/support/isolatedsession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

std::optional<int> rerunInIsolatedSession(int argc, char** argv, const char* innerFlag)
{
    // Only the child started below has this set, so the rerun goes straight on to the test.
    if (!qEnvironmentVariableIsEmpty(innerFlag))
        return std::nullopt;
    const QString xvfb = QStringLiteral(CHOREWELL_SOURCE_DIR "/tests/support/on-virtual-display");
    const QString bus = QStandardPaths::findExecutable("dbus-run-session");
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || bus.isEmpty())
        return std::nullopt;

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QString h = home.path();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", h);
    e.insert("XDG_DATA_HOME", h + "/.local/share");
    e.insert("XDG_CONFIG_HOME", h + "/.config");
    e.insert("XDG_CACHE_HOME", h + "/.cache");
    e.insert("XDG_STATE_HOME", h + "/.local/state");
    e.insert("XDG_RUNTIME_DIR", h + "/runtime");
    e.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.insert(innerFlag, "1");
    // Dropping the caller's display and bus addresses keeps the child off the user's desktop; the
    // two wrapper programs provide new ones.
    e.remove("DBUS_SESSION_BUS_ADDRESS");
    e.remove("DISPLAY");
    e.remove("WAYLAND_DISPLAY");
    QDir().mkpath(h + "/runtime");
    QFile::setPermissions(h + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QStringList args{bus, "--", QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QProcess inner;
    inner.setProcessEnvironment(e);
    inner.setProcessChannelMode(QProcess::ForwardedChannels);
    inner.start(xvfb, args);
    // There is no time limit, because the test itself decides how long this takes. A child that
    // cannot start reports 1, and so does a crashed child below.
    if (!inner.waitForStarted() || !inner.waitForFinished(-1))
        return 1;
    return inner.exitStatus() == QProcess::NormalExit ? inner.exitCode() : 1;
}
