#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// The saved sync account and the last sync's outcome: settings only (Qt Core), so CWL can tell whether it syncs by
// itself without loading the sync code. The names stay in caldav::, the sync code's own.
namespace caldav {

// The calendar server a user syncs with, kept in $XDG_CONFIG_HOME/Chorewell/CWL.conf, group "Sync", and shared by
// CWL and the command line. The password is never here: it lives in the desktop's secret service (secrets::).
struct Account {
    QUrl server;                       // the address the user gave
    QString user;                      //
    QUrl collection;                   // the chosen task list (an absolute URL); empty until one is chosen
    bool insecureHttpAccepted = false; // the user accepted plain http to a host that is not a loopback address
    int intervalMinutes = 15;          // a sync every this many minutes while CWL runs; 0: only by hand

    bool isConfigured() const { return collection.isValid() && !collection.isEmpty() && !user.isEmpty(); }

    // The key the password is stored under in the secret service: one per user and server.
    QString secretKey() const;

    static Account load();
    void save() const;
};

// The last sync's outcome, shown in "Sync Settings...": when it ended and its report ("3 sent, 1 received,
// 0 conflicts") or the reason it failed. Kept in the state file, $XDG_STATE_HOME/Chorewell/CWL.state.
struct LastSync {
    QDateTime finished;
    bool ok = false;
    QString text;

    static LastSync load();
    void save() const;
};

} // namespace caldav
