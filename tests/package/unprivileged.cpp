/*
 * Finds or makes a system user for the tests when running as root, and keeps its uid and gid so
 * that folders can be handed to it and programs started as it through setpriv. When not running as
 * root, every call acts on the test's own user. setUp must run first, since the other methods read
 * m_other, m_uid and m_gid that it sets.
 */
#include "tests/package/unprivileged.h"

#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const UserName = "chorewell-test";

} // namespace

bool Unprivileged::setUp()
{
    // A test that is not root already lacks root's right to write anywhere, so no other user is
    // needed.
    if (::getuid() != 0)
        return true;
    m_other = true;
    if (!::getpwnam(UserName)) {
        QProcess add;
        add.start(QStringLiteral("useradd"),
                  {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                   QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(UserName)});
        add.waitForFinished(30000);
        // Another test may have added it in the meantime (exit code 9: the name is taken).
        if (!::getpwnam(UserName)) {
            m_error = QStringLiteral("could not add the user %1: %2")
                          .arg(QString::fromLatin1(UserName), QString::fromLocal8Bit(add.readAllStandardError()));
            return false;
        }
    }
    // Looked up once more so the uid and gid come from the entry as it stands after any useradd
    // above.
    const passwd* user = ::getpwnam(UserName);
    m_uid = user->pw_uid;
    m_gid = user->pw_gid;
    return true;
}

bool Unprivileged::own(const QString& path) const
{
    if (!m_other)
        return true;
    return ::chown(QFile::encodeName(path).constData(), m_uid, m_gid) == 0;
}

bool Unprivileged::makeReadOnlyForUser(const QString& path) const
{
    // Root's own folder is already closed to the user; the test's own folder is closed by its mode.
    return ::chmod(QFile::encodeName(path).constData(), m_other ? 0755 : 0555) == 0;
}

void Unprivileged::prepare(QProcess& process, const QString& program, const QStringList& arguments) const
{
    if (!m_other) {
        process.setProgram(program);
        process.setArguments(arguments);
        return;
    }
    process.setProgram(QStringLiteral("setpriv"));
    // For uid 999 and gid 998 this starts setpriv --reuid=999 --regid=998 --clear-groups --
    // program followed by arguments; the -- keeps setpriv from reading the program's own options.
    process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                                     QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                         arguments);
}
