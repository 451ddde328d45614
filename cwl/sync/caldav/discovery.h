#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace caldav {

class DavClient;
struct DavReply;

// One task list on the server: a calendar collection whose supported components include VTODO.
struct TaskList {
    QUrl url; // absolute
    QString displayName;
};

// Finds the user's task lists from a server address (RFC 4791, RFC 5397, RFC 6764): current-user-principal,
// then calendar-home-set, then the collections there that hold VTODOs. An address that already is such a
// collection gives that collection. Runs on the event loop and never blocks.
class Discovery : public QObject {
    Q_OBJECT
public:
    explicit Discovery(QNetworkAccessManager& network, QObject* parent = nullptr);

    // Emits finished exactly once per start. Refuses plain http to a non-loopback host unless
    // insecureHttpAccepted, and any certificate the system does not trust.
    void start(const QUrl& server, const QString& user, const QString& password, bool insecureHttpAccepted);

signals:
    // error is empty on success; otherwise a sentence for the user (never containing the password).
    void finished(const QList<caldav::TaskList>& lists, const QString& error);

private:
    enum class Step { Start, Principal, Home };
    void look(const QUrl& url, Step step);
    void answered(const QUrl& url, Step step, const DavReply& reply);
    void finish(const QList<TaskList>& lists, const QString& error);

    DavClient* m_client;
    QUrl m_server;
    bool m_running = false;
    bool m_triedWellKnown = false;
    int m_run = 0;
};

} // namespace caldav
