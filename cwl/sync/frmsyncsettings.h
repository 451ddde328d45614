#pragma once

#include "cwl/sync/caldav/discovery.h"
#include "cwl/sync/caldav/syncengine.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QNetworkAccessManager;
class QPushButton;
class QSpinBox;

namespace syncsettings {

class SyncScheduler;

// "Sync Settings": the calendar server to sync with (address, user name, password), the task list there (found
// with "Find Task Lists"), how often CWL syncs by itself, "Sync Now", and the last sync's time and outcome. The
// password goes to the desktop's secret service and nowhere else; plain http to a host that is not this machine
// is used only after the user accepts a warning.
class frmSyncSettings : public QWidget {
    Q_OBJECT

public:
    explicit frmSyncSettings(SyncScheduler& scheduler, QWidget* parent = nullptr);
    ~frmSyncSettings() override;

    // Looks for the task lists at the server address with the user name and password typed.
    void findTaskLists();
    // Keeps what the window shows: the password in the secret service, the rest in the settings. done (if any)
    // runs once it is all kept.
    void save(std::function<void()> done = {});
    // Saves what was changed, then syncs.
    void syncNow();

    QLineEdit* txtServer = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdFindLists = nullptr;
    QComboBox* cboTaskList = nullptr;
    QSpinBox* spnInterval = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSyncNow = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblLastSync = nullptr;
    QLabel* lblStatus = nullptr;

private:
    void load();
    void showLastSync();
    void listsFound(const QList<caldav::TaskList>& lists, const QString& error);
    void syncFinished(const caldav::SyncResult& result, bool recorded);
    void setStatus(const QString& text);
    void edited();
    // The server address typed, when it is an http or https URL with a host.
    std::optional<QUrl> server();
    // Plain http to another machine only with the user's yes, asked once per address.
    bool plainHttpAccepted(const QUrl& server);

    SyncScheduler& m_scheduler;
    QNetworkAccessManager* m_network;
    caldav::Discovery* m_discovery;
    QUrl m_acceptedHttpServer; // the plain-http server the user said yes to
    bool m_changed = false;
    bool m_saving = false;
};

// The open window of mainScreen, opened first when it is not.
frmSyncSettings* openSyncSettings(QWidget* mainScreen);

// Adds "Sync Settings..." behind a separator; it opens the window (one, raised when open) as a window of
// mainScreen's, and starts the process's schedule if it has not started yet, so an account saved there syncs by
// itself.
void addSyncSettingsItem(QMenu* extras, QWidget* mainScreen);

} // namespace syncsettings
