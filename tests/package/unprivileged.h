#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs programs as a user without root's right to write anywhere. Tests run as root here, and root writes
// into a read-only folder anyway, so as root this is a system user made for the tests ("chorewell-test",
// added once with useradd) entered through setpriv; as anyone else it is that user.
class Unprivileged {
public:
    // False (with the reason in error()) when no such user can be had.
    bool setUp();
    QString error() const { return m_error; }

    bool isOtherUser() const { return m_other; }
    // Gives path to the user (a folder they may write into); nothing to do when the test is the user.
    bool own(const QString& path) const;
    // Makes a folder the user may read and enter but not write into.
    bool makeReadOnlyForUser(const QString& path) const;

    // A process that starts program as the user when started (its environment is the caller's to set).
    void prepare(QProcess& process, const QString& program, const QStringList& arguments) const;

private:
    QString m_error;
    bool m_other = false;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
};
