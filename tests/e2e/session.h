#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// One private desktop session for a whole-program test: a temporary HOME and XDG folders, a program folder
// holding copies of CWL and the launcher with a fresh task database, and a session bus of its own (started with
// or without the display in its environment). Everything it started, and every CWL from its program folder,
// is ended when it goes.
class Session {
public:
    struct MenuEntry {
        int id = 0;
        QString label;
        bool visible = false;
    };

    Session() = default;
    ~Session();

    // False (with the reason in error()) when the session cannot be set up.
    bool start(bool busHasDisplay = true);
    // Before start(): take CWL and the launcher from this folder instead of the build's (a benchmark comparing
    // two builds).
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    QString error() const { return m_error; }

    QString appDir() const { return m_appDir; }
    QString cwlPath() const { return m_appDir + QStringLiteral("/CWL"); }
    QString launcherPath() const { return m_appDir + QStringLiteral("/Chorewell"); }
    QString databasePath() const { return m_appDir + QStringLiteral("/Chorewell.mdb"); }
    QString serviceFile() const;
    QDBusConnection& bus() { return m_bus; }
    QProcessEnvironment environment() const { return m_env; }

    // Runs a program of the session to its end; gives its exit code (-1 when it did not end in time).
    int run(const QString& program, const QStringList& arguments = {}, QString* output = nullptr,
            QString* errors = nullptr, int timeoutMs = 30000, const QProcessEnvironment* environment = nullptr);
    // Starts a program that the session ends when it goes (in the session's environment unless given one);
    // null when it does not start.
    QProcess* startHelper(const QString& program, const QStringList& arguments = {},
                          const QProcessEnvironment* environment = nullptr);
    // Starts our StatusNotifierWatcher and waits until it owns its name.
    bool startWatcher();
    // Ends the session bus.
    void stopBus();

    // Processes running this session's CWL.
    QList<qint64> cwlProcesses() const;

    // X windows on show whose title matches the pattern (xdotool's regular expression).
    QStringList windows(const QString& titlePattern);
    // Types keys into the window (focused first).
    void keys(const QString& window, const QStringList& keys);
    void clickAt(const QString& window, int x, int y);

    // The StatusNotifierItems registered with our watcher, as "service/path".
    QStringList trayItems();
    QVariant itemProperty(const QString& item, const QString& name);
    QDBusMessage callItem(const QString& item, const QString& method, const QVariantList& arguments);
    QList<MenuEntry> itemMenu(const QString& item);
    QDBusMessage callItemMenu(const QString& item, const QString& method, const QVariantList& arguments);
    // The text of the item's tooltip (its title).
    QString itemToolTip(const QString& item);

private:
    QTemporaryDir m_dir;
    QString m_error;
    QString m_appDir;
    QString m_programFolder;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_busProcess;
    QDBusConnection m_bus{QString()};
    QString m_connectionName;
    std::vector<std::unique_ptr<QProcess>> m_helpers;
};
