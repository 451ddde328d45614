/*
 * Fetches one page synchronously. openUrl checks the address and sends a GET through the manager
 * built in the constructor. It then runs a local event loop until the reply finishes, while a
 * progress handler aborts the reply once the body passes the size limit. After the loop it
 * confirms the fetcher still exists, turns a size overrun, a network error or a status of 400 or
 * more into FetchError, and otherwise decodes the body. m_executing is true while a request is
 * outstanding, so a second call from an event handler during the loop is refused.
 */
#include "webreader/pagefetcher.h"

#include "webreader/fetcherror.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QUrl>

#include <memory>

namespace webreader {

namespace {

QString decode(const QByteArray& body, const QByteArray& contentType)
{
    // "text/html; charset=ISO-8859-1" names the encoding; failing that the page may say it (BOM or <meta>).
    const qsizetype at = contentType.toLower().indexOf("charset=");
    // Example: "text/html; charset=\"utf-8\"; x=y" gives "\"utf-8\"; x=y", then "\"utf-8\"" up to
    // the semicolon, then utf-8 once the quotes are stripped.
    if (at >= 0) {
        QByteArray name = contentType.mid(at + 8);
        name = name.left(name.indexOf(';') < 0 ? name.size() : name.indexOf(';')).trimmed();
        if (name.startsWith('"') && name.endsWith('"') && name.size() >= 2)
            name = name.mid(1, name.size() - 2);
        // An unknown encoding name leaves the decoder invalid, so decoding falls through to what
        // the page declares.
        QStringDecoder named(name.constData());
        if (named.isValid())
            return named.decode(body);
    }
    // encodingForHtml looks at a byte order mark or a meta charset; when it finds neither, the
    // body is read as UTF-8.
    const auto fromPage = QStringConverter::encodingForHtml(body);
    QStringDecoder decoder(fromPage.value_or(QStringConverter::Utf8));
    return decoder.decode(body);
}

// The desktop's own proxy settings (the proxy environment variables here), asked for each request.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

} // namespace

PageFetcher::PageFetcher(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_manager->setProxyFactory(new SystemProxies);
}

void PageFetcher::setProxy(const QNetworkProxy& proxy)
{
    m_manager->setProxy(proxy); // replaces the system settings
}

QString PageFetcher::openUrl(const QString& address)
{
    if (m_executing)
        throw FetchError(tr("Still executing last request"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        throw FetchError(tr("URL is malformed"));

    QNetworkRequest request(url);
    // Redirects are followed, except those going from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The time-out counts from the last data received, not from the start of the request.
    request.setTransferTimeout(int(m_timeout.count()));

    // Lets the code after the loop find out whether an event handler deleted this fetcher
    // meanwhile.
    QPointer<PageFetcher> self(this);
    m_executing = true;
    QNetworkReply* reply = m_manager->get(request);
    // Uses this as the context, so the handler is dropped if the fetcher is destroyed first.
    connect(reply, &QNetworkReply::finished, this, [this] { m_executing = false; });
    bool tooLarge = false;
    const QMetaObject::Connection progress =
        connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, &tooLarge](qint64 received) {
            // The flag keeps a second progress report from aborting the reply again.
            if (received > m_maximumPageSize && !tooLarge) {
                tooLarge = true;
                reply->abort();
            }
        });
    // The reply outlives this call until deleteLater runs, so disconnecting on every exit, throws
    // included, keeps the lambda from reaching tooLarge after this frame is gone.
    const auto forgetProgress = qScopeGuard([progress] { QObject::disconnect(progress); });
    // A reply that has already finished will not emit finished again, and the loop would then wait
    // for ever.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Destroying the fetcher (its control deleted by an event handler meanwhile) destroys the reply too.
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // When the fetcher is gone, the reply went with the manager, so nothing else may be touched.
    if (!self)
        throw FetchError(tr("The request was cancelled"));
    // Cleared here as well, so the flag is false on every path that reaches the checks below.
    m_executing = false;
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply,
                                                                         [](QNetworkReply* r) { r->deleteLater(); });

    // Checked before the error because abort leaves OperationCanceledError, which would otherwise
    // hide the reason.
    if (tooLarge)
        throw FetchError(QStringLiteral("The page is larger than %1 bytes").arg(m_maximumPageSize));
    if (reply->error() != QNetworkReply::NoError)
        throw FetchError(reply->errorString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Statuses below 400 pass, and so does 0, which is what a reply without a status gives.
    if (status >= 400)
        //: %1 is the HTTP status code, such as 404.
        throw FetchError(tr("HTTP status %1").arg(status));
    return decode(reply->readAll(), reply->rawHeader("Content-Type"));
}

} // namespace webreader
