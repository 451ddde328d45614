#pragma once

#include <QDBusConnection>
#include <QString>

// What the "Chorewell" launcher does: asks the running CWL to show its main screen, having CWL started when it
// is not running. The bus starts it from its service file; when the bus cannot (no service file yet, or a bus
// whose environment has no display), the launcher starts CWL as a server itself, one launcher at a time,
// waits for it to own its name, and asks again. Nothing goes through a shell.
class Launcher {
public:
    // cwlPath: the CWL executable (beside the launcher).
    Launcher(QDBusConnection bus, QString cwlPath);

    // Empty on success; otherwise what went wrong, in words for the user.
    QString showMainScreen();

    // How long to wait for a CWL we started to own its name.
    void setStartTimeout(int ms) { m_startTimeout = ms; }

private:
    QDBusMessage callShowMainScreen();
    QString startServer();
    QString failureText(const QDBusMessage& reply) const;

    QDBusConnection m_bus;
    QString m_cwlPath;
    int m_startTimeout = 20000;
};
