/*
 * Serves routed answers to test clients over loopback, all in the test's thread. Each connection's
 * bytes are gathered on the socket itself until the blank line that ends the headers. The request
 * line is then logged and passed to onRequest, and the connection gets one answer from the route
 * table before it is closed.
 */
#include "tests/webreader/localhttpserver.h"

#include <QTcpSocket>
#include <QUrl>

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection, not just one, since a single newConnection signal can
        // stand for several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Parenting to the server frees any socket still open when the server goes; a
            // disconnected socket deletes itself sooner.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Once a socket has its answer, any later bytes on it are ignored, so each connection serves
    // one request.
    if (socket->property("answered").toBool())
        return;
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    // A first byte of 0x16 opens a TLS handshake rather than a request, so it is logged as "TLS"
    // and the connection is dropped unanswered.
    if (request.startsWith('\x16')) {
        m_requests << QStringLiteral("TLS");
        socket->setProperty("answered", true);
        socket->disconnectFromHost();
        return;
    }
    // Partial requests wait in the socket's "request" property for more data. At 64 KB they are
    // served as they stand, even without the header end.
    if (!request.contains("\r\n\r\n") && request.size() < 65536) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("answered", true);
    const QString line = QString::fromLatin1(request.left(request.indexOf("\r\n")));
    m_requests << line;
    if (onRequest)
        onRequest(line);
    QString target = line.section(u' ', 1, 1);
    if (target.startsWith(u"http://"))
        target = QUrl(target).path();
    const auto it = m_routes.constFind(target);
    const Response response = it != m_routes.constEnd() ? *it : Response{404, "<b>missing</b>", {}, false};
    // A silent route sends nothing and leaves the socket open, so the client has to time out on
    // its own.
    if (response.silent)
        return;
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    answer += response.headers;
    answer += "Connection: close\r\n\r\n" + response.body;
    socket->write(answer);
    socket->disconnectFromHost();
}
