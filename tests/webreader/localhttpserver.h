#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <functional>

// A small HTTP/1.1 server on 127.0.0.1 for fetch tests, in the test's own thread: it answers each path with a
// fixed status, headers and body, or not at all ("silent"), and logs each request line. One request per
// connection, requests over 64 KB are cut off. Proxy-style absolute requests are served by their path.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray headers; // extra header lines, each ending in "\r\n"
        bool silent = false;
    };

    LocalHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const;

    void route(const QString& path, const Response& response) { m_routes.insert(path, response); }

    // Request lines ("GET /page HTTP/1.1") in arrival order; "TLS" for a connection that opened with a TLS
    // handshake instead of a request.
    QStringList requests() const { return m_requests; }

    // Runs when a request has been read, before it is answered (or left unanswered).
    std::function<void(const QString& requestLine)> onRequest;

private:
    void serve(class QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
};
