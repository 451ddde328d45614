#include "cwl/sync/caldav/davclient.h"

#include "cwl/sync/account.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

#include <memory>

namespace caldav {

namespace {

QString hostOf(const QUrl& url)
{
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

QString statusText(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("400 Bad Request");
    case 401:
        return QStringLiteral("401 Unauthorized");
    case 403:
        return QStringLiteral("403 Forbidden");
    case 404:
        return QStringLiteral("404 Not Found");
    case 405:
        return QStringLiteral("405 Method Not Allowed");
    case 409:
        return QStringLiteral("409 Conflict");
    case 412:
        return QStringLiteral("412 Precondition Failed");
    case 500:
        return QStringLiteral("500 Internal Server Error");
    case 502:
        return QStringLiteral("502 Bad Gateway");
    case 503:
        return QStringLiteral("503 Service Unavailable");
    case 504:
        return QStringLiteral("504 Gateway Timeout");
    default:
        return QString::number(status);
    }
}

} // namespace

DavClient::DavClient(QNetworkAccessManager& network, QObject* parent) : QObject(parent), m_network(network) {}

DavClient::~DavClient()
{
    abortAll();
}

void DavClient::setCredentials(const QString& user, const QString& password, bool insecureHttpAccepted)
{
    m_user = user;
    m_password = password;
    m_insecureHttpAccepted = insecureHttpAccepted;
}

QString DavClient::refusal(const QUrl& url) const
{
    if (!url.isValid() || url.host().isEmpty())
        return tr("\"%1\" is not a server address.").arg(url.toString(QUrl::RemoveUserInfo));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme != QLatin1String("http"))
        return tr("\"%1\" is not an http or https address.").arg(url.toString(QUrl::RemoveUserInfo));
    if (isLoopback(url) || m_insecureHttpAccepted)
        return {};
    //: %1 is the server's host name.
    return tr("Chorewell does not send your user name and password unencrypted to %1: use an https "
              "address, or accept plain http for this server in Sync Settings.")
        .arg(url.host());
}

void DavClient::send(const QByteArray& method, const QUrl& address, const QByteArray& body, const Headers& headers,
                     std::function<void(const DavReply&)> done)
{
    QUrl url = address;
    url.setUserInfo(QString());
    // A request refused before it is sent answers as a failed one would, from the event loop.
    const auto refuse = [&](const QString& error) {
        DavReply reply;
        reply.error = error;
        ++m_pending;
        QMetaObject::invokeMethod(
            this,
            [this, generation = m_generation, done = std::move(done), reply] {
                if (generation != m_generation)
                    return;
                --m_pending;
                done(reply);
            },
            Qt::QueuedConnection);
    };
    if (const QString refused = refusal(url); !refused.isEmpty()) {
        refuse(refused);
        return;
    }
    for (const auto& [name, value] : headers) {
        if (value.contains('\r') || value.contains('\n') || value.contains('\0')) {
            //: %1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.
            refuse(tr("Chorewell did not send %1 %2: its %3 header held a line break.")
                       .arg(QString::fromLatin1(method), url.path(), QString::fromLatin1(name)));
            return;
        }
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_timeout);
    request.setRawHeader("Authorization", "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64());
    request.setRawHeader("User-Agent", "Chorewell");
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/xml; charset=utf-8"));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
    reply->setParent(this);
    ++m_pending;
    auto sslErrors = std::make_shared<QList<QSslError>>();
    connect(reply, &QNetworkReply::sslErrors, reply,
            [sslErrors](const QList<QSslError>& errors) { *sslErrors += errors; });
    // Stopped, with the reason, when the answer grows too large or takes too long.
    auto stopped = std::make_shared<QString>();
    const auto stop = [reply, stopped](const QString& why) {
        if (stopped->isEmpty() && reply->isRunning()) {
            *stopped = why;
            reply->abort();
        }
    };
    const auto tooLarge = [stop, url](qint64 size) {
        if (size > MaxAnswerBytes)
            //: %1 is the server's host name, %2 a number of mebibytes.
            stop(tr("%1 sent an answer larger than %2 MiB, the most Chorewell reads.")
                     .arg(hostOf(url))
                     .arg(MaxAnswerBytes >> 20));
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply,
            [reply, tooLarge] { tooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [tooLarge](qint64 received, qint64) { tooLarge(received); });
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [stop, url, this] {
        const QString limit = m_deadline % 60000 == 0 ? tr("%n minute(s)", nullptr, int(m_deadline / 60000))
                                                      : tr("%n second(s)", nullptr, int(m_deadline / 1000));
        //: %1 is the server's host name, %2 a time such as "10 minutes".
        stop(tr("%1 did not finish answering within %2.").arg(hostOf(url), limit));
    });
    deadline->start(m_deadline);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, sslErrors, stopped, done = std::move(done)] {
        --m_pending;
        reply->deleteLater();
        DavReply answer;
        if (!stopped->isEmpty()) {
            answer.error = *stopped;
            done(answer);
            return;
        }
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            answer.body = reply->readAll();
        answer.etag = reply->rawHeader("ETag");
        const QNetworkReply::NetworkError error = reply->error();
        if (answer.status == 0 && error != QNetworkReply::NoError) {
            if (!sslErrors->isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
                const QString why = sslErrors->isEmpty() ? reply->errorString() : sslErrors->first().errorString();
                //: %1 is the server's host name, %2 the reason the certificate was not accepted.
                answer.error = tr("The certificate of %1 is not trusted (%2), so Chorewell did not "
                                  "connect to it.")
                                   .arg(url.host(), why);
            } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
                answer.error = tr("%1 did not answer in time.").arg(hostOf(url));
            } else {
                //: %1 is the server's host name, %2 the network's reason.
                answer.error = tr("%1 could not be reached: %2").arg(hostOf(url), reply->errorString());
            }
        }
        done(answer);
    });
}

void DavClient::abortAll()
{
    const QList<QNetworkReply*> replies = findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies) {
        disconnect(reply, &QNetworkReply::finished, this, nullptr);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    m_pending = 0;
    ++m_generation;
}

QString DavClient::describe(const DavReply& reply, const QByteArray& method, const QUrl& url)
{
    if (!reply.error.isEmpty())
        return reply.error;
    const QString host = hostOf(url);
    if (reply.status == 401)
        return tr("The user name or password was refused by %1.").arg(host);
    if (reply.status == 403)
        //: %1 is the server's host name, %2 a path on it. "403 Forbidden" is the HTTP status.
        return tr("%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.")
            .arg(host, url.path());
    if (reply.status >= 500)
        //: %1 is the server's host name, %2 an HTTP status ("503 Service Unavailable"), %3 the HTTP method, %4 a
        //: path on the server.
        return tr("%1 failed (%2) on %3 %4; try again later.")
            .arg(host, statusText(reply.status), QString::fromLatin1(method), url.path());
    //: %1 is the server's host name, %2 an HTTP status ("404 Not Found"), %3 the HTTP method, %4 a path on the
    //: server.
    return tr("%1 answered %2 to %3 %4.").arg(host, statusText(reply.status), QString::fromLatin1(method), url.path());
}

bool isEntityTag(QByteArrayView text)
{
    if (text.startsWith("W/"))
        text = text.sliced(2);
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"'))
        return false;
    for (const char c : text.sliced(1, text.size() - 2)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte < 0x21 || byte == 0x7f)
            return false;
    }
    return true;
}

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.isEmpty())
        return false;
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace caldav
