#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace caldav {

// Plain http is allowed without asking only to these: 127.0.0.0/8, ::1 and "localhost".
bool isLoopback(const QUrl& url);

// Whether text is an entity tag as RFC 9110 writes it (W/"..." or "...", no control characters inside): what a
// server sends as an ETag is stored and sent back in If-Match, so nothing else may pass.
bool isEntityTag(QByteArrayView text);

// The most one answer may hold: a server sending more is stopped, not read into memory.
inline constexpr qint64 MaxAnswerBytes = qint64(128) << 20;

// One answer from the server. status is the HTTP status, or 0 when there was none (then error says why).
struct DavReply {
    int status = 0;
    QByteArray body;
    QByteArray etag; // the ETag header, as sent
    QString error;   // a sentence for the user when the request failed at all (no answer, refused certificate)

    bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

// WebDAV requests to one calendar server with one user's credentials (Basic, sent with every request so no
// round trip is spent on a challenge). Every URL is checked first: https always, plain http only to a loopback
// host or when the user accepted it, never with user information in it. Certificates are verified against the
// system's trust store; an untrusted one fails the request with a sentence naming the host. Redirects are
// followed only within the same origin, so the credentials never travel to another host. A header value with a
// line break is never sent; an answer past MaxAnswerBytes or the request's deadline fails the request.
class DavClient : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    DavClient(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~DavClient() override;

    void setCredentials(const QString& user, const QString& password, bool insecureHttpAccepted);
    void setTransferTimeout(int milliseconds) { m_timeout = milliseconds; }
    // How long one request may take in all, however steadily its answer trickles in (10 minutes unless set).
    void setRequestDeadline(int milliseconds) { m_deadline = milliseconds; }

    // Why url may not be used (a sentence for the user), or the empty text.
    QString refusal(const QUrl& url) const;

    // Sends the request; done runs later on the event loop, exactly once, unless abortAll() came first.
    void send(const QByteArray& method, const QUrl& url, const QByteArray& body, const Headers& headers,
              std::function<void(const DavReply&)> done);
    int pending() const { return m_pending; }
    // Drops every request still under way without calling their done.
    void abortAll();

    // A sentence for an answer that is not what the request wanted (method and path for context).
    static QString describe(const DavReply& reply, const QByteArray& method, const QUrl& url);

private:
    QNetworkAccessManager& m_network;
    QString m_user;
    QString m_password;
    bool m_insecureHttpAccepted = false;
    int m_timeout = 30000;
    int m_deadline = 10 * 60 * 1000;
    int m_pending = 0;
    int m_generation = 0; // bumped by abortAll, so refusals already queued are dropped too
};

} // namespace caldav
